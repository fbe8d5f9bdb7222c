/*
 * Reads and writes the portal's open flag after the base component's fields; nothing here does any
 * culling.
 */
#include "engine/render/OcclusionPortal.h"

#include "engine/core/TypeRegistry.h"
#include "engine/formats/FieldVisitor.h"

namespace Engine {

ENGINE_REGISTER(OcclusionPortal, "Engine.OcclusionPortal").Base("Engine.Component");

void OcclusionPortal::Fields(FieldVisitor& f) {
    Component::Fields(f);
    f("open", open_);
}

}  // namespace Engine
