/*
 * Registers the guide line's type and hands its two end points to the field visitor by name.
 */
#include "GameCore/Curves/Line.h"

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/FieldVisitor.h"

namespace GameCore {

ENGINE_REGISTER(Line, "GameCore.Line").Base("Engine.Behaviour");

void Line::Fields(Engine::FieldVisitor& f) {
    f("p0", p0);
    f("p1", p1);
}

}  // namespace GameCore
