/*
 * Registers the component under its type name; the polling itself is inline in the header.
 */
#include "GameCore/Tools/TimerBehaviour.h"

#include "engine/core/TypeRegistry.h"

namespace GameCore {

ENGINE_REGISTER(TimerBehaviour, "GameCore.TimerBehaviour").Base("Engine.Behaviour");

}  // namespace GameCore
