/*
 * Scales the target linearly; from 1 to 2, a value of 1.5 gives 2.5.
 */
#include "LumoTweens/TweenScale.h"

#include "LumoTweens/TweenData.h"

namespace Lumo {

void TweenScale::ApplyValue(Engine::Transform* target, const TweenData& data, float value) {
    if (!target) return;
    target->set_localScale(Engine::Vector3::LerpUnclamped(data.fromVector3, data.toVector3, value));
}

}  // namespace Lumo
