/*
 * Picks a patrol area, sends the bot to one point in it and then to a second, and after that
 * leaves the return to patrol to chance. Detecting the player ends it at any stage with a pursuit.
 * The step sound switch is static, shared beyond this state, so Enter's silence lasts until Exit
 * turns it on again.
 */
#include "GameCore/Bot/FSM/Sneak.h"

#include <memory>

#include "Amble/Player.h"
#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotAnimController.h"
#include "GameCore/Bot/CharacterSteps.h"
#include "GameCore/Bot/FSM/Patrol.h"
#include "GameCore/Bot/FSM/Pursuit.h"
#include "GameCore/Bot/PatrulePoints/PointsContainer.h"
#include "GameCore/Tools/Dice.h"

namespace FMS {

// Cut-scene clips create states by their qualified name.
[[maybe_unused]] static const bool registered = RegisterState<Sneak>("FMS.Sneak");

void Sneak::Enter(Character::Bot* bot) {
    auto* points = Character::PointsContainer::Inst();
    // An area set before entry is kept; the search runs only when none is given, and starts from
    // the bot when there is no player.
    if (!patrulePoint && points) {
        auto* player = bot->Player();
        patrulePoint = points->GetNearestPatrulePoint(player ? player->transform()->position() : bot->Position(), false);
    }
    // Without patrol areas the bot sneaks where it stands.
    targetSneak = points && patrulePoint ? points->GetPointInArea(patrulePoint) : bot->Position();
    bot->SetNewTarget(targetSneak);
    if (auto* anim = bot->AnimController()) anim->SetTrigger("Seek");
    bot->UpdateSpeed(bot->SpeedSneakMove);
    GameCore::CharacterSteps::BotStepsSound = false;
}

void Sneak::Execute(Character::Bot* bot) {
    if (bot->PlayerAbsoluteDetected()) {
        bot->ChangeState(std::make_shared<Pursuit>(), false);
        return;
    }
    if (!bot->CantMoveToNextTarget()) return;
    if (!_isSecondTarget) {
        auto* points = Character::PointsContainer::Inst();
        // The first point is passed along so that the second is chosen in relation to it. Without
        // an area the bot is sent to the same spot again.
        bot->SetNewTarget(points && patrulePoint ? points->GetPointInArea(patrulePoint, targetSneak) : targetSneak);
        _isSecondTarget = true;
        return;
    }
    // Reached only after the second target. The roll is made per step, not per second, so the
    // length of the wait depends on the number of frames.
    if (GameCore::Dice::ThrowBool(bot->ChanceChangePatruleOnObserver, 100))
        bot->ChangeState(std::make_shared<Patrol>(), false);
}

void Sneak::Exit(Character::Bot*) { GameCore::CharacterSteps::BotStepsSound = true; }

}  // namespace FMS
