/*
 * Keeps one status for the match's bot and applies it to the bot's object. Bot() finds and caches
 * the object for the other methods, which still store their values when there is none.
 */
#include "GameCore/Bot/BotStatus.h"

#include <memory>

#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/FSM/Patrol.h"
#include "GameCore/Difficulty/BotDifficultyConfig.h"
#include "GameCore/Difficulty/DifficultyController.h"
#include "Tidepool/ReactiveUI.h"
#include "engine/core/Runtime.h"

namespace GameCore {

::Character::Bot* BotStatus::Bot() {
    if (auto* cached = bot_.get()) return cached;
    auto* rt = Engine::Runtime::Current();
    if (!rt) return nullptr;
    auto* found = rt->FindObjectOfType<::Character::Bot>(true);
    if (!found) return nullptr;
    found->Initilize();
    bot_.Reset(found);
    return found;
}

void BotStatus::set_Status(StatusState value) {
    // An unchanged value stops here, so the object's active state is not touched again.
    if (value == _statusState) return;
    _statusState = value;
    if (auto* bot = Bot()) bot->gameObject()->SetActive(value != StatusState::Disabled);
}

void BotStatus::SetActiveBot(bool value) {
    auto* bot = Bot();
    if (!bot) return;
    // Disabled outranks the caller's wish, and the bot's state is left alone.
    if (_statusState == StatusState::Disabled) {
        Tidepool::ReactiveUI::SetActiveSafe(bot->gameObject(), false);
        return;
    }
    Tidepool::ReactiveUI::SetActiveSafe(bot->gameObject(), value);
    bot->ChangeState(std::make_shared<FMS::Patrol>(), false);
}

void BotStatus::ApplyDifficulty(const BotDifficultyConfig& config) {
    CanJumpOnGarage = config.CanJumpOnGarage;
    CanMoveVentilation = config.CanMoveVentilation;
    CanMoveOnLadder = config.CanMoveOnLadder;
    CanCheckHideObject = config.CanCheckHideObject;
    // Comes from the current difficulty type, not from config, and replaces a Disabled status,
    // which shows the bot again.
    set_Status(DifficultyController::CurrentType() == DifficultyType::Ghost ? StatusState::Ghost : StatusState::Normal);
}

}  // namespace GameCore
