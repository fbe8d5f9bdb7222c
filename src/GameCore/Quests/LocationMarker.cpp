/*
 * Registers LocationMarker with the engine's type registry as a Behaviour.
 */
#include "GameCore/Quests/LocationMarker.h"

#include "engine/core/TypeRegistry.h"

namespace GameCore {

ENGINE_REGISTER(LocationMarker, "GameCore.LocationMarker").Base("Engine.Behaviour");

}  // namespace GameCore
