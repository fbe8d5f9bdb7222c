/*
 * Enters this lesson in the type registry, based on Tutorial.Scenario.
 */
#include "Tutorial/ScenarioInGame3.h"

#include "engine/core/TypeRegistry.h"

namespace Tutorial {

ENGINE_REGISTER(ScenarioInGame3, "Tutorial.ScenarioInGame3").Base("Tutorial.Scenario");

}  // namespace Tutorial
