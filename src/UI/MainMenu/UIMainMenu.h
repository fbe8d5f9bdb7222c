#pragma once
// The main-menu element, as scenes and callers name it; it has no behaviour.
#include "UI/Core/UISimpleElement.h"

namespace GameCore::UI {

class UIMainMenu : public Core::UISimpleElement {
public:
    // The tab indices of the menu's tab bar.
    enum class Tabs { HOUSE = 0, QUESTS = 1, SKILLS = 2, SHOP = 3, SETTINGS = 4 };

    void Start() override;
};

}  // namespace GameCore::UI
