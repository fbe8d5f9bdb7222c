#pragma once
// The match's bot as the bot clips reach it: the cached one while it lives, else looked up
// again through BotStatus.
#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotStatus.h"
#include "engine/core/Ref.h"

namespace BotTrack {

inline Character::Bot* BotFor(Engine::Ref<Character::Bot>& cached) {
    if (!cached) cached.Reset(GameCore::BotStatus::Bot());
    return cached.get();
}

}  // namespace BotTrack
