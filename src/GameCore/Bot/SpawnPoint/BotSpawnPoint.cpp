/*
 * Registers the spawn marker type, which adds no data of its own.
 */
#include "GameCore/Bot/SpawnPoint/BotSpawnPoint.h"

#include "engine/core/TypeRegistry.h"

namespace GameCore {

ENGINE_REGISTER(BotSpawnPoint, "GameCore.BotSpawnPoint").Base("Engine.Behaviour");

}  // namespace GameCore
