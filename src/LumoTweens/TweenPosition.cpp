/*
 * Moves the target along the line between two points, as a UI rectangle or a plain transform.
 */
#include "LumoTweens/TweenPosition.h"

#include "LumoTweens/TweenData.h"
#include "engine/core/GameObject.h"

namespace Lumo {

void TweenPosition::ApplyValue(Engine::Transform* target, const TweenData& data, float value) {
    if (!target) return;
    if (!isInited) {
        rectFrame = target->gameObject()->GetComponent<Engine::RectTransform>();
        isInited = true;
    }
    if (auto* rect = rectFrame.get()) {
        // Only x and y reach a rectangle; the authored z is dropped.
        Engine::Vector2 from{data.fromVector3.x, data.fromVector3.y};
        Engine::Vector2 to{data.toVector3.x, data.toVector3.y};
        // Values past 1 overshoot: from 0 to 10, 1.2 gives 12.
        rect->set_anchoredPosition(Engine::Vector2::LerpUnclamped(from, to, value));
        return;
    }
    target->set_localPosition(Engine::Vector3::LerpUnclamped(data.fromVector3, data.toVector3, value));
}

}  // namespace Lumo
