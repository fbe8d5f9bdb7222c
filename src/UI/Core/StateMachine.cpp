/*
 * Combines the element pool and the state table into the current screen, with a stack of popups
 * above it. OpenScreen clears the popups, looks the state up, activates its elements and records
 * it in the history. Popups are held by weak handles, so destroyed ones are dropped when the top
 * is asked for.
 */
#include "UI/Core/StateMachine.h"

#include <algorithm>

#include "UI/Core/UIStateHistory.h"
#include "engine/core/Runtime.h"

namespace GameCore::UI::Core {

StateMachine::StateMachine(ElementPool elementPool, ScreenStateCollection states)
    : elementPool(std::move(elementPool)), states(std::move(states)) {
    // Stays 0 when no engine run is current.
    if (Engine::Runtime* rt = Engine::Runtime::Current()) runtimeSerial = rt->serial();
}

void StateMachine::OpenScreen(ScreenStateEnum id) {
    CloseAllPopups();
    const ScreenState* state = states.GetState(id);
    if (!state) {
        Log::Write("ScreenStateCollection: state {0} was not registered", static_cast<int>(id));
        return;
    }
    // Set before Activate, so an element that asks for StateId while opening or closing already
    // gets the new state. The pointer leads into states, whose entry must outlive its use.
    currentState = state;
    elementPool.Activate(state->mainElements);
    UIStateHistory::AddState(id);
}

ScreenStateEnum StateMachine::StateId() const { return currentState ? currentState->id : ScreenStateEnum::None; }

void StateMachine::DropDestroyed() {
    popups.erase(std::remove_if(popups.begin(), popups.end(), [](const auto& p) { return !p; }), popups.end());
}

IUIElement* StateMachine::GetPopupOnTop() {
    DropDestroyed();
    return popups.empty() ? nullptr : popups.back().get();
}

bool StateMachine::HasPopups() { return GetPopupOnTop() != nullptr; }

void StateMachine::CloseAllPopups() {
    // A popup's Close may open another; the stack is emptied of what was on it.
    std::vector<Engine::Ref<IUIElement>> stacked;
    stacked.swap(popups);
    for (auto& p : stacked)
        if (IUIElement* e = p.get()) e->Close();
}

void StateMachine::ClosePopup(IUIElement* element) {
    if (!element) return;
    element->Close();
    // Searched only after Close, which may itself change the stack and invalidate an iterator.
    // With A, B, A on the stack, closing A leaves B, A.
    auto it = std::find_if(popups.begin(), popups.end(), [&](const auto& p) { return p.get() == element; });
    if (it != popups.end()) popups.erase(it);
}

void StateMachine::ReplaceScreenElement(const std::string& targetName, IUIElement* elementToReplace) {
    elementPool.ReplaceElement(targetName, elementToReplace);
}

void StateMachine::DeInitAll() { elementPool.DeInitAll(); }

}  // namespace GameCore::UI::Core
