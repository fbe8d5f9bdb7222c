#include "GameCore/Bot/InVentilationMarker.h"

#include "engine/core/TypeRegistry.h"

namespace Character {

ENGINE_REGISTER(InVentilationMarker, "Character.InVentilationMarker").Base("Engine.Behaviour");

}  // namespace Character
