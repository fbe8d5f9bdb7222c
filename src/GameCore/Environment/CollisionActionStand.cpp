/*
 * Registers the bump reaction with the empty handler as an engine behaviour.
 */
#include "GameCore/Environment/CollisionActionStand.h"

#include "engine/core/TypeRegistry.h"

namespace GameCore::Environment {

ENGINE_REGISTER(CollisionActionStand, "GameCore.Environment.CollisionActionStand").Base("Engine.Behaviour");

}  // namespace GameCore::Environment
