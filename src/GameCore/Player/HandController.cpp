/*
 * Registers the marker type and exposes its one transform reference as an authored field, with no
 * runtime behaviour.
 */
#include "GameCore/Player/HandController.h"

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore {

ENGINE_REGISTER(HandController, "GameCore.HandController").Base("Engine.Behaviour");

void HandController::Fields(Engine::FieldVisitor& f) { f("TargetItemPosition", TargetItemPosition); }

}  // namespace GameCore
