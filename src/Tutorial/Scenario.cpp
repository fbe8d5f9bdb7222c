/*
 * Registers the abstract lesson base as an engine Behaviour under its text name.
 */
#include "Tutorial/Scenario.h"

#include "engine/core/TypeRegistry.h"

namespace Tutorial {

ENGINE_REGISTER(Scenario, "Tutorial.Scenario").Base("Engine.Behaviour");

}  // namespace Tutorial
