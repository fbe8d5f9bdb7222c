#pragma once
// How any subsystem changes what the screen shows. What exists now: the facade alone; the
// screen-state machine behind it comes with the interface. Until a machine exists, OpenScreen
// only remembers the state asked for (StateId reads it), no popup is ever found, and the
// other operations do nothing.
#include <string>
#include <string_view>
#include <typeinfo>

#include "GameCore/Tools/Log.h"
#include "UI/Core/IUIElement.h"
#include "UI/Core/ScreenStateEnum.h"
#include "GameCore/Statics/GameStatics.h"

namespace GameCore::UI {

class UIManager {
    friend struct ::GameCore::GameStatics;
public:
    UIManager() = delete;

    static void OpenScreen(ScreenStateEnum state);
    // The registered element of class T opened on top of the current state; none when no such
    // element is registered.
    template <class T>
    static T* OpenPopup(bool closeOtherPopups) {
        if (closeOtherPopups) CloseAllPopups();
        Log::Write("element not registered {0}", std::string_view(typeid(T).name()));
        return nullptr;
    }
    // The popup pushed last; none when the stack is empty.
    static Core::IUIElement* GetPopupOnTop();
    static void ClosePopup(Core::IUIElement* element);
    static void CloseAllPopups();
    static void ReplaceScreenElement(const std::string& targetName, Core::IUIElement* elementToReplace);
    // The state opened last; None before any.
    static ScreenStateEnum StateId() { return stateId_; }

private:
    static inline ScreenStateEnum stateId_ = ScreenStateEnum::None;
};

}  // namespace GameCore::UI
