/*
 * Keeps the trail of opened states that lets a screen find the one before it.
 */
#include "UI/Core/UIStateHistory.h"

#include "GameCore/CommonSystem/SceneChanger.h"

namespace GameCore::UI::Core {

void UIStateHistory::AddState(ScreenStateEnum id) {
    // Clearing before the push leaves the base state as the first entry: MainMenu, X, then InGame
    // ends as just InGame.
    if (baseStates.count(id)) statesList.clear();
    statesList.push_back(id);
}

ScreenStateEnum UIStateHistory::GetPreviousState() {
    // The last entry is the current state. Nothing is removed, so repeated calls give the same
    // answer.
    if (statesList.size() >= 2) return statesList[statesList.size() - 2];
    switch (SceneChanger::CurrentScene()) {
        case static_cast<int>(SceneChanger::SceneList::MainMenu):
            return ScreenStateEnum::MainMenu;
        case static_cast<int>(SceneChanger::SceneList::Game):
            return ScreenStateEnum::InGame;
        default:
            return ScreenStateEnum::None;
    }
}

}  // namespace GameCore::UI::Core
