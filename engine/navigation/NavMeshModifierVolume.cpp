/*
 * Registers the volume component and exposes its fields; the mesh build reads them through the
 * getters, so changes need a new build.
 */
#include "engine/navigation/NavMeshModifierVolume.h"

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER(NavMeshModifierVolume, "Engine.NavMeshModifierVolume").Base("Engine.Behaviour");

void NavMeshModifierVolume::Fields(FieldVisitor& f) {
    Behaviour::Fields(f);
    f("size", size_);
    f("center", center_);
    f("area", area_);
}

}  // namespace Engine
