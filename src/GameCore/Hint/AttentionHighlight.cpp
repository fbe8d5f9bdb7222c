/*
 * Follows the attention broadcast while enabled and passes each change on to a MeshHighlight for
 * modelRoot, which is fetched when first needed and then reused.
 */
#include "GameCore/Hint/AttentionHighlight.h"

#include "GameCore/Hint/MeshHighlight.h"
#include "GameCore/Skills/SkillEventManager.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore {

ENGINE_REGISTER(AttentionHighlight, "GameCore.AttentionHighlight").Base("Engine.Behaviour");

void AttentionHighlight::Fields(Engine::FieldVisitor& f) { f("modelRoot", modelRoot); }

void AttentionHighlight::OnEnable() {
    SkillEventManager::OnAttentionHighlight.Subscribe(Action<bool>(this, &AttentionHighlight::OnHighlightChange));
}

void AttentionHighlight::OnDisable() {
    SkillEventManager::OnAttentionHighlight.UnSubscribe(Action<bool>(this, &AttentionHighlight::OnHighlightChange));
}

void AttentionHighlight::OnHighlightChange(bool is_highlight) {
    if (is_highlight == active) return;
    // Stored before the model is checked, so Active() tells the requested state even when nothing
    // can glow.
    active = is_highlight;
    Engine::GameObject* root = modelRoot.get();
    if (!root) return;
    // If the pool had no template, the reference stays empty and the next change asks again.
    if (!highlight) highlight.Reset(MeshHighlightPool::Get(root));
    if (MeshHighlight* h = highlight.get()) h->Set(active, root);
}

}  // namespace GameCore
