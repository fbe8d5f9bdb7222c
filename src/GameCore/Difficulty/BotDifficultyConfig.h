#pragma once
#include "engine/formats/FieldVisitor.h"

namespace GameCore {

// The bot's tuning of a difficulty. The flags reach the bot through BotStatus.ApplyDifficulty;
// the speeds, times and chances are copied when the bot initialises its statistics.
class BotDifficultyConfig {
public:
    bool CanJumpOnGarage = false;
    bool CanMoveVentilation = false;
    bool CanMoveOnLadder = false;
    bool CanCheckHideObject = false;
    float PursuitSpeed = 0;
    float PatruleSpeed = 0;
    float WallHackTime = 0;  // seconds a pursuit keeps following a player it lost
    float SneakSpeed = 0;
    float SneakTime = 0;  // seconds the observation searches
    int AdditionalPatruleChance = 0;  // percent
    int CheckCreakChance = 0;         // percent
    float PursuitDelay = 0;           // seconds

    void Fields(Engine::FieldVisitor& f) {
        f("CanJumpOnGarage", CanJumpOnGarage);
        f("CanMoveVentilation", CanMoveVentilation);
        f("CanMoveOnLadder", CanMoveOnLadder);
        f("CanCheckHideObject", CanCheckHideObject);
        f("PursuitSpeed", PursuitSpeed);
        f("PatruleSpeed", PatruleSpeed);
        f("WallHackTime", WallHackTime);
        f("SneakSpeed", SneakSpeed);
        f("SneakTime", SneakTime);
        f("AdditionalPatruleChance", AdditionalPatruleChance);
        f("CheckCreakChance", CheckCreakChance);
        f("PursuitDelay", PursuitDelay);
    }
};

}  // namespace GameCore
