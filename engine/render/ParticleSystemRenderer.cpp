/*
 * Turns the live particles of the ParticleSystem on the same object into geometry for baking and
 * into a local box for the base class's bounds(). Both paths look the system up afresh on each
 * call and read its simulation space to decide whether particle positions need converting. Nothing
 * is cached here, so results follow the particles as they stand at the call.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"

namespace Engine {

ENGINE_REGISTER(ParticleSystemRenderer, "Engine.ParticleSystemRenderer").Base("Engine.Renderer");

ParticleSystem* ParticleSystemRenderer::particleSystem() const { return GetComponent<ParticleSystem>(); }

// The mesh's former content is replaced even when there is no system or no particle, which leaves
// it empty.
void ParticleSystemRenderer::BakeMesh(Mesh& mesh, bool useTransform) const {
    std::vector<Vector3> v;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<int> tris;
    if (ParticleSystem* ps = particleSystem()) {
        bool world = ps->main().simulationSpace == ParticleSystemSimulationSpace::World;
        const Transform* t = transform();
        for (const Particle& p : ps->particles()) {
            // Particle centre in the wanted space.
            Vector3 c = p.position;
            // Only the centre is converted; the corner offsets are added afterwards, so the
            // object's rotation and scale neither turn nor size the quad.
            if (useTransform && !world) c = t->TransformPoint(c);
            else if (!useTransform && world) c = t->InverseTransformPoint(c);
            float h = p.startSize * 0.5f, a = p.rotation() * Mathf::Deg2Rad;
            // Half-edges of the quad: startSize 2 turned by 90 degrees gives r = (0, 1, 0) and u =
            // (-1, 0, 0).
            Vector3 r(std::cos(a) * h, std::sin(a) * h, 0), u(-std::sin(a) * h, std::cos(a) * h, 0);
            // Taken before the four corners are appended, since the indices below count from it.
            int base = static_cast<int>(v.size());
            v.insert(v.end(), {c - r - u, c - r + u, c + r + u, c + r - u});
            uv.insert(uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
            colors.insert(colors.end(), 4, p.startColor);
            tris.insert(tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
    mesh.Clear();
    mesh.set_vertices(std::move(v));
    mesh.set_uv(std::move(uv));
    mesh.set_colors(std::move(colors));
    mesh.SetTriangles(std::move(tris), 0);
    mesh.RecalculateBounds();
}

Bounds ParticleSystemRenderer::localBounds() const {
    ParticleSystem* ps = particleSystem();
    if (!ps || ps->particles().empty()) return Bounds();
    bool world = ps->main().simulationSpace == ParticleSystemSimulationSpace::World;
    Bounds b;
    bool first = true;
    for (const Particle& p : ps->particles()) {
        Vector3 c = world ? transform()->InverseTransformPoint(p.position) : p.position;
        Bounds one(c, Vector3::one * p.startSize);
        // Starting from the first box keeps the local origin out of the result when no particle is
        // near it.
        if (first) b = one;
        else b.Encapsulate(one);
        first = false;
    }
    return b;
}

}  // namespace Engine
