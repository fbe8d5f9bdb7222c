/*
 * Registers PostProcessLayer as a Behaviour with no fields of its own.
 */
#include "engine/render/PostProcessLayer.h"

#include "engine/core/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER(PostProcessLayer, "Engine.PostProcessLayer").Base("Engine.Behaviour");

}  // namespace Engine
