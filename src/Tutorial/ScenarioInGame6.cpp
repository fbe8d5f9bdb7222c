/*
 * Registers this lesson under its text name, derived from Tutorial.Scenario.
 */
#include "Tutorial/ScenarioInGame6.h"

#include "engine/core/TypeRegistry.h"

namespace Tutorial {

ENGINE_REGISTER(ScenarioInGame6, "Tutorial.ScenarioInGame6").Base("Tutorial.Scenario");

}  // namespace Tutorial
