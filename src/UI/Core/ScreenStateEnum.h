#pragma once

namespace GameCore::UI {

// What the screen shows; each state lists the elements visible in it.
enum class ScreenStateEnum {
    None = 0,
    InGame = 1,
    InGameLimitedUI = 2,
    InGameNoCrouch = 3,
    InGameKilling = 4,
    PlayerCaught = 5,
    GameOver = 6,
    LevelUp = 7,
    MainMenu = 8,
    Shop = 9,
    Skills = 10,
    SkillReward = 11,
    Settings = 12,
    Diary = 13,
    Cutscene = 14,
    InGameHideAndSeek = 15,
    TutorialMovement = 16,
    TutorialDiary = 17,
    TutorialInventory = 18,
    TutorialInteraction = 19,
    TutorialHide = 20,
};

}  // namespace GameCore::UI
