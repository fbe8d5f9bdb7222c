#pragma once
// A glow that emits particles from the surface of a model's mesh.
#include "GameCore/Statics/GameStatics.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class ParticleSystem;
}

namespace GameCore {

class MeshHighlight : public Engine::Behaviour {
public:
    Engine::Ref<Engine::ParticleSystem> particle;

    // Shows or hides the glow; shown for another model it is set up for that one first.
    void Set(bool isShown, Engine::GameObject* modelRoot);
    // Emits from the mesh of obj's mesh filter.
    void Setup(Engine::GameObject* obj);
    Engine::GameObject* Model() const { return model.get(); }

    void Fields(Engine::FieldVisitor& f) override;

private:
    Engine::Ref<Engine::GameObject> model;
};

// The template every item's glow is copied from.
class MeshHighlightPool {
    friend struct ::GameCore::GameStatics;

public:
    MeshHighlightPool() = delete;
    static void Init(MeshHighlight* highlight) { templ_.Reset(highlight); }
    // A copy of the template under root, at its origin; none without a template.
    static MeshHighlight* Get(Engine::GameObject* root);

private:
    static inline Engine::Ref<MeshHighlight> templ_;
};

}  // namespace GameCore
