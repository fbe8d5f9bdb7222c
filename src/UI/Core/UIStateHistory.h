#pragma once
// The states opened since the last base state (MainMenu or InGame), so that screens can go
// back. Static: it survives scene changes; the first base state opened clears it.
#include <set>
#include <vector>

#include "UI/Core/ScreenStateEnum.h"

namespace GameCore::UI::Core {

class UIStateHistory {
public:
    UIStateHistory() = delete;

    // A base state empties the list first.
    static void AddState(ScreenStateEnum id);
    // The entry before the last; with fewer than two entries, by the current scene: MainMenu
    // in the menu scene, InGame in the match scene, else None.
    static ScreenStateEnum GetPreviousState();

    static inline const std::set<ScreenStateEnum> baseStates{ScreenStateEnum::MainMenu, ScreenStateEnum::InGame};
    static inline std::vector<ScreenStateEnum> statesList;
};

}  // namespace GameCore::UI::Core
