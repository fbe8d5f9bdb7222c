#pragma once
// The main-menu element: the tab bar's reactions, the first-run path straight into the Start
// cut-scene, the start-up popups (rate us, a newly unlocked difficulty), and the view cover
// (CameraRenderDisabler::OnCameraState false at its start, true once its opening fade opened).
// What exists now: the declaration; the behaviour comes with the menu screens.
#include "UI/Core/UISimpleElement.h"

namespace GameCore::UI {

class UIMainMenu : public Core::UISimpleElement {
public:
    // The tab indices of the menu's tab bar.
    enum class Tabs { HOUSE = 0, QUESTS = 1, SKILLS = 2, SHOP = 3, SETTINGS = 4 };

    void Start() override;
};

}  // namespace GameCore::UI
