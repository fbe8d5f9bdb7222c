#pragma once
// One entry of a tweener: the property kind, its two ends, and optionally its own object, curve
// and the part of the tweener's run over which it moves.
#include <string>

#include "LumoTweens/LumoTweener.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector3.h"

namespace Lumo {

class TweenData {
public:
    struct OverrideData {
        Engine::Ref<Engine::Transform> target;  // none: the tweener's own object
        Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
        float leftEdge = 0;
        float rightEdge = 1;
        void Fields(Engine::FieldVisitor& f);
    };

    TweenData() = default;
    explicit TweenData(LumoTweener::TypeEnum t) : type(t) {}

    LumoTweener::TypeEnum Type() const { return type; }

    LumoTweener::TypeEnum type = LumoTweener::TypeEnum::TweenPosition;
    std::string tag;
    Engine::Vector3 fromVector3;
    Engine::Vector3 toVector3;
    Engine::Color32 fromColor{255, 255, 255, 255};
    Engine::Color32 toColor{255, 255, 255, 255};
    float fromFloat = 0;
    float toFloat = 0;
    bool Override = false;
    OverrideData overrideData;

    void Fields(Engine::FieldVisitor& f);
};

}  // namespace Lumo
