/*
 * Registers Location with the engine's type registry as a Behaviour.
 */
#include "GameCore/Quests/Location.h"

#include "engine/core/TypeRegistry.h"

namespace GameCore {

ENGINE_REGISTER(Location, "GameCore.Location").Base("Engine.Behaviour");

}  // namespace GameCore
