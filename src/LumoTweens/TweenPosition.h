#pragma once
#include "LumoTweens/ITween.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Lumo {

// A UI rectangle's anchored position, or else the local position; unclamped. The rectangle is
// looked for on the first apply only.
class TweenPosition final : public ITween {
public:
    void ApplyValue(Engine::Transform* target, const TweenData& data, float value) override;

private:
    Engine::Ref<Engine::RectTransform> rectFrame;
    bool isInited = false;
};

}  // namespace Lumo
