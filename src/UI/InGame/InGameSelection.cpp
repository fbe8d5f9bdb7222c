/*
 * Copies the text of each target change into a caption label while the component is enabled.
 * Awake, OnEnable and OnDisable reset the label, and each use tests it first, so an unset label is
 * harmless.
 */
#include "UI/InGame/InGameSelection.h"

#include "GameCore/Events/UIEventManager.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace GameCore::UI::InGame {

ENGINE_REGISTER(InGameSelection, "GameCore.UI.InGame.InGameSelection").Base("GameCore.UI.Core.UISimpleElement");

void InGameSelection::Fields(Engine::FieldVisitor& f) {
    UISimpleElement::Fields(f);
    f("cursorText", cursorText);
}

void InGameSelection::Awake() {
    if (cursorText) cursorText->set_text("");
}

void InGameSelection::OnEnable() {
    if (cursorText) cursorText->set_text("");
    UIEventManager::ObjectOnTargetChanged.Subscribe(Action<bool, std::string>(this, &InGameSelection::SetText));
}

void InGameSelection::OnDisable() {
    // No event arrives after the removal below, so a caption left here would still name the old
    // target.
    if (cursorText) cursorText->set_text("");
    // Built from the same object and method as in OnEnable, which is what identifies the
    // subscription.
    UIEventManager::ObjectOnTargetChanged.UnSubscribe(Action<bool, std::string>(this, &InGameSelection::SetText));
}

void InGameSelection::SetText(bool, const std::string& text) {
    if (cursorText) cursorText->set_text(text);
}

}  // namespace GameCore::UI::InGame
