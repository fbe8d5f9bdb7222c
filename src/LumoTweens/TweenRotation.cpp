#include "LumoTweens/TweenRotation.h"

#include "LumoTweens/TweenData.h"

namespace Lumo {

void TweenRotation::ApplyValue(Engine::Transform* target, const TweenData& data, float value) {
    if (!target) return;
    // The engine's unclamped slerp falls back to a straight line for an end shorter than 1e-5.
    target->set_localEulerAngles(Engine::Vector3::SlerpUnclamped(data.fromVector3, data.toVector3, value));
}

}  // namespace Lumo
