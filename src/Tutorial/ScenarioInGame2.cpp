/*
 * Makes this lesson known to the type registry as a Tutorial.Scenario.
 */
#include "Tutorial/ScenarioInGame2.h"

#include "engine/core/TypeRegistry.h"

namespace Tutorial {

ENGINE_REGISTER(ScenarioInGame2, "Tutorial.ScenarioInGame2").Base("Tutorial.Scenario");

}  // namespace Tutorial
