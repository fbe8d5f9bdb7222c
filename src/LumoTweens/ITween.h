#pragma once
// One kind of tween entry: writes the entry's property on the target at a curve value.
namespace Engine {
class Transform;
}

namespace Lumo {

class TweenData;

class ITween {
public:
    virtual ~ITween() = default;
    virtual void ApplyValue(Engine::Transform* target, const TweenData& data, float value) = 0;
};

}  // namespace Lumo
