/*
 * Shows one short text at a time through a static call that goes to the controller that awoke
 * last. Each call replaces the running Show routine, which sets the text, waits and hides the
 * label.
 */
#include "UI/InGame/MessageController.h"

#include "Tidepool/ReactiveUI.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace GameCore::UI::InGame {

ENGINE_REGISTER(MessageController, "GameCore.UI.InGame.MessageController").Base("Engine.Behaviour");

void MessageController::Fields(Engine::FieldVisitor& f) {
    f("_timeShowDescription", _timeShowDescription);
    f("_shortDescriptionVisualItem", _shortDescriptionVisualItem);
}

void MessageController::Awake() {
    if (_shortDescriptionVisualItem) Tidepool::ReactiveUI::SetActiveSafe(_shortDescriptionVisualItem->gameObject(), false);
    Inst = this;
}

void MessageController::ShowShortDescription(const std::string& message) {
    MessageController* c = Inst.get();
    if (!c) return;
    c->gameObject()->SetActive(true);
    // Without this stop the older routine would hide the newer text: with 1.5 s per message, a
    // second one sent at 1 s would vanish at 1.5 s instead of 2.5 s.
    c->StopAllRoutines();
    c->StartRoutine(c->Show(message));
}

// The text is taken by value because the routine can outlive the caller's string.
Engine::Routine MessageController::Show(std::string message) {
    Engine::Text* label = _shortDescriptionVisualItem.get();
    if (label) {
        label->set_text(message);
        Tidepool::ReactiveUI::SetActiveSafe(label->gameObject(), true);
    }
    co_await Engine::WaitForSeconds{_timeShowDescription};
    // The reference is read again because the label may have been destroyed during the wait.
    if (_shortDescriptionVisualItem)
        Tidepool::ReactiveUI::SetActiveSafe(_shortDescriptionVisualItem->gameObject(), false);
}

}  // namespace GameCore::UI::InGame
