/*
 * Sets the y of a UI rectangle's size delta and keeps its x; a target without a rectangle is
 * passed over silently, and the lookup is repeated next time.
 */
#include "LumoTweens/TweenHeight.h"

#include "LumoTweens/TweenData.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace Lumo {

void TweenHeight::ApplyValue(Engine::Transform* target, const TweenData& data, float value) {
    if (!target) return;
    if (!rectFrame) rectFrame = target->gameObject()->GetComponent<Engine::RectTransform>();
    auto* rect = rectFrame.get();
    if (!rect) return;
    Engine::Vector2 size = rect->sizeDelta();
    size.y = Engine::Mathf::Lerp(data.fromFloat, data.toFloat, value);
    rect->set_sizeDelta(size);
}

}  // namespace Lumo
