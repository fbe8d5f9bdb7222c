#pragma once
// Draws the particles of the ParticleSystem on its object as flat square billboards, and bakes
// them into a mesh for the UI canvas.
#include "engine/render/Renderer.h"

namespace Engine {

class ParticleSystem;

class ParticleSystemRenderer : public Renderer {
public:
    ParticleSystem* particleSystem() const;
    // One quad per particle in the XY plane (facing -Z, as a canvas does): centred on the
    // particle, startSize wide, turned by its Z rotation, coloured by its start colour.
    // With useTransform the quads are in world space; without, in the object's local space.
    void BakeMesh(Mesh& mesh, bool useTransform = false) const;
    Bounds localBounds() const override;
};

}  // namespace Engine
