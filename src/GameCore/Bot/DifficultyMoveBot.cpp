/*
 * Shows or hides its own object as the bot changes state. Start hides the object and subscribes to
 * the bot's static state event only if the current difficulty allows a movement this object is
 * marked for; otherwise nothing here shows it again. The subscription lasts until destruction.
 */
#include "GameCore/Bot/DifficultyMoveBot.h"

#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotStatus.h"
#include "GameCore/Difficulty/DifficultyController.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/FieldVisitor.h"

namespace GameCore {

ENGINE_REGISTER(DifficultyMoveBot, "GameCore.DifficultyMoveBot").Base("Engine.Behaviour");

void DifficultyMoveBot::Fields(Engine::FieldVisitor& f) {
    f("MoveOnLadder", MoveOnLadder);
    f("MoveOnVentilation", MoveOnVentilation);
    f("MoveOnGarageJump", MoveOnGarageJump);
}

void DifficultyMoveBot::Start() {
    gameObject()->SetActive(false);
    auto* controller = DifficultyController::Instance();
    DifficultyData* row = controller ? controller->GetCurrentDifficultyData() : nullptr;
    if (!row) return;
    const auto& c = row->difficulty.botConfig;
    // Permission and mark must match in the same pair: a ladder object stays hidden when only
    // garage jumps are allowed.
    if ((c.CanJumpOnGarage && MoveOnGarageJump) || (c.CanMoveOnLadder && MoveOnLadder) ||
        (c.CanMoveVentilation && MoveOnVentilation)) {
        ::Character::Bot::OnState.Subscribe(::Character::Bot::BotHandler(this, &DifficultyMoveBot::OnState));
        subscribed_ = true;
    }
}

// Unsubscribes here and not on disable, because the object is inactive for much of its life and
// must still hear the event that shows it.
void DifficultyMoveBot::OnDestroy() {
    if (subscribed_) ::Character::Bot::OnState.UnSubscribe(::Character::Bot::BotHandler(this, &DifficultyMoveBot::OnState));
    subscribed_ = false;
}

void DifficultyMoveBot::OnState(FMS::IState*, FMS::IState* newState) {
    auto* bot = BotStatus::Bot();
    // While the bot is inside the ventilation, a duct object keeps whatever visibility it had.
    if (MoveOnVentilation && bot && bot->InVentilation()) return;
    // An index of 6 or more shows the object; 5, or no new state, hides it.
    bool show = newState && newState->DangerIndex() > 5;
    if (gameObject()->activeSelf() != show) gameObject()->SetActive(show);
}

}  // namespace GameCore
