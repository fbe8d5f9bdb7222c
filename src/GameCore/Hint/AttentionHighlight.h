#pragma once
// The glow of a pickable item while the attention highlight is on.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore {

class MeshHighlight;

class AttentionHighlight : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> modelRoot;

    void OnHighlightChange(bool is_highlight);
    bool Active() const { return active; }
    MeshHighlight* Highlight() const { return highlight.get(); }

    void Fields(Engine::FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<MeshHighlight> highlight;
    bool active = false;
};

}  // namespace GameCore
