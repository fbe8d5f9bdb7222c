#pragma once
#include "LumoTweens/ITween.h"

namespace Lumo {

// The local scale, unclamped.
class TweenScale final : public ITween {
public:
    void ApplyValue(Engine::Transform* target, const TweenData& data, float value) override;
};

}  // namespace Lumo
