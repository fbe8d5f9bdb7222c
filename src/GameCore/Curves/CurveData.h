#pragma once
// One named easing curve of a CurveCollection.
#include "GameCore/Curves/CurveType.h"
#include "engine/core/EngineFields.h"
#include "engine/formats/FieldVisitor.h"
#include "engine/math/AnimationCurve.h"

namespace GameCore {

struct CurveData {
    Engine::AnimationCurve curve;
    CurveType Type = CurveType::Linear;

    void Fields(Engine::FieldVisitor& f) {
        f("curve", curve);
        f("Type", Type);
    }
};

}  // namespace GameCore
