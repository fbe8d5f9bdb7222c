#include "GameCore/Bot/InVentilationMarker.h"

#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotAnimController.h"
#include "GameCore/Bot/RigOffset.h"
#include "GameCore/GameManager/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace Character {

ENGINE_REGISTER(InVentilationMarker, "Character.InVentilationMarker").Base("Engine.Behaviour");

namespace {
// The agent's speed for speed × the match's speed multiplier, without the duct factor: the
// marker is not counted yet when added, nor any more when going.
void SetPlainSpeed(Bot* bot, float speed) {
    auto* gm = GameCore::GameManager::Instance();
    bot->::Character::Character::UpdateSpeed(speed * (gm ? gm->SpeedMultiplier : 1.0f));
}
}  // namespace

void InVentilationMarker::Awake() {
    if (auto* bot = GetComponent<Bot>()) {
        SetPlainSpeed(bot, bot->SpeedVentilationMove);
        if (auto* anim = bot->AnimController()) anim->SetBool("InVentilation", true);
    }
    RigOffset::ChangeBotScale.Invoke(1);
    RigOffset::ChangeBotScale.Invoke(kDuctScale);
}

void InVentilationMarker::OnDestroy() {
    if (auto* bot = GetComponent<Bot>()) {
        SetPlainSpeed(bot, bot->SpeedPatrulMove);
        if (auto* anim = bot->AnimController()) anim->SetBool("InVentilation", false);
    }
    RigOffset::ChangeBotScale.Invoke(1);
}

}  // namespace Character
