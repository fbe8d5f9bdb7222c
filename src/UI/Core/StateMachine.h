#pragma once
// The screen of one scene: opening a state closes every registered element it does not list
// and opens those it lists; popups are registered elements opened on top and kept on a stack
// (the last entry is the top).
#include <cstdint>
#include <vector>

#include "GameCore/Tools/Log.h"
#include "UI/Core/ElementPool.h"
#include "UI/Core/ScreenStateCollection.h"

namespace GameCore::UI::Core {

class StateMachine {
public:
    StateMachine(ElementPool elementPool, ScreenStateCollection states);

    // Closes the popups; an unregistered id changes nothing else (logged).
    void OpenScreen(ScreenStateEnum id);
    template <class T>
    T* OpenPopup(bool closeOtherPopups) {
        Log::Write("OpenPopup : {0}", ElementPool::ShortName(ElementPool::FullName<T>()));
        if (closeOtherPopups) CloseAllPopups();
        T* element = elementPool.Get<T>();
        if (!element) {
            Log::Write("element not registered {0}", ElementPool::FullName<T>());
            return nullptr;
        }
        popups.emplace_back(element);
        elementPool.ActivateSingle<T>();
        return element;
    }
    // None before any state.
    ScreenStateEnum StateId() const;
    const ScreenState* CurrentState() const { return currentState; }
    // The popup pushed last that still exists; none when the stack is empty.
    IUIElement* GetPopupOnTop();
    bool HasPopups();
    // Close on each popup, bottom to top, then an empty stack.
    void CloseAllPopups();
    // Close on the element, then its first entry leaves the stack.
    void ClosePopup(IUIElement* element);
    void ReplaceScreenElement(const std::string& targetName, IUIElement* elementToReplace);
    void DeInitAll();

    ElementPool elementPool;
    ScreenStateCollection states;

    // The engine run that built the machine.
    uint64_t runtimeSerial = 0;

private:
    void DropDestroyed();

    const ScreenState* currentState = nullptr;
    std::vector<Engine::Ref<IUIElement>> popups;
};

}  // namespace GameCore::UI::Core
