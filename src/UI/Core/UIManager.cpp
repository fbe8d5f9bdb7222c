/*
 * Passes screen and popup requests on to the machine stored by Init. Access goes through
 * stateMachine(), which decides on each call whether the stored machine counts, and the fallbacks
 * for having none sit beside each forwarding call.
 */
#include "UI/Core/UIManager.h"

#include "engine/core/Runtime.h"

namespace GameCore::UI {

namespace {
// Has to equal the name InGameJoystick is registered under, because CursorFree searches the
// state's list for it.
const char* const kSticks = "GameCore.UI.InGame.InGameJoystick";
}

void UIManager::Init(std::unique_ptr<Core::StateMachine> machine) { machine_ = std::move(machine); }

void UIManager::DeInit() {
    if (Core::StateMachine* m = stateMachine()) m->DeInitAll();
}

// A machine is usable only while its serial equals that of the current runtime, taken as 0 when
// there is none. One built in run 3 is still held in run 4 but reported as absent, so use this
// instead of machine_.
Core::StateMachine* UIManager::stateMachine() {
    if (!machine_) return nullptr;
    Engine::Runtime* rt = Engine::Runtime::Current();
    uint64_t serial = rt ? rt->serial() : 0;
    return machine_->runtimeSerial == serial ? machine_.get() : nullptr;
}

void UIManager::OpenScreen(ScreenStateEnum state) {
    if (Core::StateMachine* m = stateMachine()) {
        m->OpenScreen(state);
        return;
    }
    CloseAllPopups();
    // Written only on this path; StateId reads it only while there is no usable machine.
    stateId_ = state;
}

Core::IUIElement* UIManager::GetPopupOnTop() {
    Core::StateMachine* m = stateMachine();
    return m ? m->GetPopupOnTop() : nullptr;
}

void UIManager::ClosePopup(Core::IUIElement* element) {
    if (Core::StateMachine* m = stateMachine()) {
        m->ClosePopup(element);
        return;
    }
    if (element) element->Close();
}

void UIManager::CloseAllPopups() {
    if (Core::StateMachine* m = stateMachine()) m->CloseAllPopups();
}

void UIManager::ReplaceScreenElement(const std::string& targetName, Core::IUIElement* elementToReplace) {
    if (Core::StateMachine* m = stateMachine()) {
        m->ReplaceScreenElement(targetName, elementToReplace);
        return;
    }
    Log::Write("No IUIElement with that name: {0}", targetName);
}

ScreenStateEnum UIManager::StateId() {
    Core::StateMachine* m = stateMachine();
    return m ? m->StateId() : stateId_;
}

// Popups are tested first, so an open one frees the cursor even over a state that lists the
// sticks. A machine without a current state also counts as free.
bool UIManager::CursorFree() {
    Core::StateMachine* m = stateMachine();
    if (!m) return false;
    if (m->HasPopups()) return true;
    const Core::ScreenState* state = m->CurrentState();
    return !state || !state->Lists(kSticks);
}

}  // namespace GameCore::UI
