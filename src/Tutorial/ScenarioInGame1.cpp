/*
 * Registers this lesson by text name, with Tutorial.Scenario as its base.
 */
#include "Tutorial/ScenarioInGame1.h"

#include "engine/core/TypeRegistry.h"

namespace Tutorial {

ENGINE_REGISTER(ScenarioInGame1, "Tutorial.ScenarioInGame1").Base("Tutorial.Scenario");

}  // namespace Tutorial
