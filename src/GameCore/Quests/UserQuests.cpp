/*
 * Registers UserQuests with the engine's type registry as a Behaviour.
 */
#include "GameCore/Quests/UserQuests.h"

#include "engine/core/TypeRegistry.h"

namespace GameCore {

ENGINE_REGISTER(UserQuests, "GameCore.UserQuests").Base("Engine.Behaviour");

}  // namespace GameCore
