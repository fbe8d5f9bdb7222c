/*
 * Registers the surface marker and loads its entry name, which FootstepAsset::GetData tries before
 * it looks at any material.
 */
#include "Amble/FootstepOverride.h"

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/FieldVisitor.h"

namespace Amble {

ENGINE_REGISTER(FootstepOverride, "Amble.FootstepOverride").Base("Engine.Behaviour");

void FootstepOverride::Fields(Engine::FieldVisitor& f) { f("footstepOverrideName", footstepOverrideName); }

}  // namespace Amble
