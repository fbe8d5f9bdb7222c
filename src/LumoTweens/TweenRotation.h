#pragma once
#include "LumoTweens/ITween.h"

namespace Lumo {

// The local Euler angles, interpolated on the sphere as vectors (linearly when an end is too short to have a direction).
class TweenRotation final : public ITween {
public:
    void ApplyValue(Engine::Transform* target, const TweenData& data, float value) override;
};

}  // namespace Lumo
