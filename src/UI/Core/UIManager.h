#pragma once
// How any subsystem changes what the screen shows: a static facade over the screen-state
// machine of the current scene, which the scene's UIController builds. The machine stays until
// the next scene's controller replaces it; it belongs to the engine run that built it, so a
// new run starts without one. Without a machine OpenScreen only remembers the state asked for
// (StateId reads it), no popup is ever found, ClosePopup closes the element given, and the
// other operations do nothing.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "GameCore/Tools/Log.h"
#include "UI/Core/IUIElement.h"
#include "UI/Core/ScreenStateEnum.h"
#include "UI/Core/StateMachine.h"
#include "GameCore/Statics/GameStatics.h"

namespace GameCore::UI {

class UIManager {
    friend struct ::GameCore::GameStatics;
public:
    UIManager() = delete;

    // Stores the machine, replacing the one of an earlier scene.
    static void Init(std::unique_ptr<Core::StateMachine> machine);
    // DeInit on every initable element of the machine; nothing without one.
    static void DeInit();
    // The machine of the current engine run; none before a controller built one.
    static Core::StateMachine* stateMachine();

    static void OpenScreen(ScreenStateEnum state);
    // The registered element of class T opened on top of the current state; none when no such
    // element is registered.
    template <class T>
    static T* OpenPopup(bool closeOtherPopups) {
        if (Core::StateMachine* m = stateMachine()) return m->OpenPopup<T>(closeOtherPopups);
        if (closeOtherPopups) CloseAllPopups();
        Log::Write("element not registered {0}", Core::ElementPool::FullName<T>());
        return nullptr;
    }
    // The popup pushed last; none when the stack is empty.
    static Core::IUIElement* GetPopupOnTop();
    static void ClosePopup(Core::IUIElement* element);
    static void CloseAllPopups();
    static void ReplaceScreenElement(const std::string& targetName, Core::IUIElement* elementToReplace);
    // The state opened last; None before any.
    static ScreenStateEnum StateId();

    // The pointer is the player's to use on the screen: a popup is open, or the current state
    // shows no sticks. False without a machine.
    static bool CursorFree();

private:
    static inline std::unique_ptr<Core::StateMachine> machine_;
    static inline ScreenStateEnum stateId_ = ScreenStateEnum::None;
};

}  // namespace GameCore::UI
