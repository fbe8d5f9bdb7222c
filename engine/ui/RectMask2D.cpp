/*
 * Registers the component under its type name; it adds no fields.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER(RectMask2D, "Engine.RectMask2D").Base("Engine.Behaviour");

}  // namespace Engine
