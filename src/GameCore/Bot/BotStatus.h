#pragma once
// The static status of the match's bot and the difficulty's bot flags.
#include "engine/core/Ref.h"
#include "GameCore/Statics/GameStatics.h"

namespace Character {
class Bot;
}

namespace GameCore {

class BotDifficultyConfig;

class BotStatus {
    friend struct ::GameCore::GameStatics;
public:
    BotStatus() = delete;

    enum class StatusState { Normal = 0, Ghost = 1, Disabled = 2 };

    // The scene's bot, found on first use (and again once destroyed) and initialised when
    // found; none when the scene holds no bot.
    static ::Character::Bot* Bot();
    static StatusState Status() { return _statusState; }
    // A new value is stored; the bot's object is shown for Normal and Ghost, hidden for Disabled.
    static void set_Status(StatusState value);
    // While Disabled only hides the bot; otherwise shows or hides it as asked and puts it into
    // a new Patrol.
    static void SetActiveBot(bool value);
    // Copies the four flags, then the status: Ghost for a Ghost match, else Normal.
    static void ApplyDifficulty(const BotDifficultyConfig& config);

    static inline bool CanJumpOnGarage = false;
    static inline bool CanMoveVentilation = false;
    static inline bool CanMoveOnLadder = false;
    static inline bool CanCheckHideObject = false;

private:
    static inline StatusState _statusState = StatusState::Normal;
    static inline Engine::Ref<::Character::Bot> bot_;
};

}  // namespace GameCore
