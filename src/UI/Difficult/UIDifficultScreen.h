#pragma once
// The popup in which the player picks the difficulty of the next match: selecting one applies
// it at once (DifficultyController::ApplyDifficulty); the developer button unlocks them all. It
// has no buttons, descriptions or item lots of its own.
#include "UI/Core/IUIInitable.h"
#include "UI/Core/UISimpleElement.h"

namespace GameCore::UI::Difficult {

class UIDifficultScreen : public Core::UISimpleElement, public Core::IUIInitable {
public:
    // The difficulty selected in the popup; -1 when none. Reset by the start of a match.
    static inline int prevSelected = -1;

    // 43 while the current language is "English", else 38.
    static int FontCharSize();

    void Init() override;
    void DeInit() override;
    void SelectDifficult(int index);
    void CloseScreen();
    void OpenAllDifficults();
};

}  // namespace GameCore::UI::Difficult
