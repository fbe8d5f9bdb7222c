/*
 * Serves easing curves by type from one registered component. Start claims the shared instance_,
 * and GetCurve searches that instance's list in order, so it throws until a collection has
 * started.
 */
#include "GameCore/Curves/CurveCollection.h"

#include <stdexcept>
#include <string>

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore {

ENGINE_REGISTER(CurveCollection, "GameCore.CurveCollection").Base("Engine.Behaviour");

void CurveCollection::Fields(Engine::FieldVisitor& f) { f("curveDatas", curveDatas); }

void CurveCollection::Start() {
    if (instance_ && instance_.get() != this) {
        Engine::Object::Destroy(this);
        return;
    }
    instance_.Reset(this);
}

const Engine::AnimationCurve& CurveCollection::GetCurve(CurveType type) {
    CurveCollection* c = Instance();
    if (!c) throw std::out_of_range("CurveCollection: no collection in the scene");
    // Iterates by reference because the result refers into curveDatas; altering that list can
    // invalidate a reference a caller still holds.
    for (const CurveData& d : c->curveDatas)
        if (d.Type == type) return d.curve;
    throw std::out_of_range("CurveCollection: no curve of type " + std::to_string(static_cast<int>(type)));
}

}  // namespace GameCore
