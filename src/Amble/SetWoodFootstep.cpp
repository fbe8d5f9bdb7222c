/*
 * Registers the wood footstep volume and its one field; the switching is left to FootstepVolume.
 */
#include "Amble/SetWoodFootstep.h"

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace Amble {

ENGINE_REGISTER(SetWoodFootstep, "Amble.SetWoodFootstep").Base("Engine.Behaviour");

void SetWoodFootstep::Fields(Engine::FieldVisitor& f) { f("woodFootstepAsset", woodFootstepAsset); }

}  // namespace Amble
