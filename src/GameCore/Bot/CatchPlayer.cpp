#include "GameCore/Bot/CatchPlayer.h"

#include <memory>

#include "Amble/Player.h"
#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotEyes.h"
#include "GameCore/Bot/FSM/Killing.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace Character {

ENGINE_REGISTER(CatchPlayer, "Character.CatchPlayer").Base("Engine.Behaviour");

void CatchPlayer::OnTriggerEnter(Engine::Collider* other) {
    if (!Engine::Alive(other) || !other->CompareTag("Player")) return;
    Bot* bot = GetComponentInParent<Bot>();
    if (!bot) return;
    // A second catch during the running one would spend a second try; a struck bot recoils, and
    // the player getting his controls back beside it would otherwise be caught again at once.
    if (auto* top = bot->CurrentState();
        top && (top->State() == FMS::StateEnum::Killing || top->State() == FMS::StateEnum::Attacked))
        return;
    auto* player = bot->Player();
    auto* eyes = bot->eyes();
    if (player) {
        Engine::Transform* t = player->transform();
        bot->Teleport(t->position() - t->forward() * (eyes ? eyes->detectRadius : 0.0f));
    }
    bot->OnFreeze(false);
    bot->ChangeState(std::make_shared<FMS::Killing>(), false);
}

}  // namespace Character
