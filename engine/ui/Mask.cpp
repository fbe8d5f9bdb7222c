/*
 * Only registers the component and exposes its one setting; no clipping happens here.
 */
#include "engine/ui/Mask.h"

#include "engine/core/TypeRegistry.h"
#include "engine/formats/FieldVisitor.h"

namespace Engine {

ENGINE_REGISTER(Mask, "Engine.Mask").Base("Engine.Behaviour");

void Mask::Fields(FieldVisitor& f) { f("showMaskGraphic", showMaskGraphic_); }

}  // namespace Engine
