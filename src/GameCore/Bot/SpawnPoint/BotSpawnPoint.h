#pragma once
#include "engine/core/Component.h"

namespace GameCore {

// A place the bot may be put at when the player spawns.
class BotSpawnPoint : public Engine::Behaviour {};

}  // namespace GameCore
