#pragma once
// A door the bot may open: its span across the doorway and its centre, from its collider's
// bounds, registered with DoorBotCollector while enabled.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Collider;
}
namespace GameCore::InteractiveObject::Door {
class InteractiveBaseDoor;
}

namespace GameCore {

class DoorContoller : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Collider> collider;

    Engine::Vector3 Point_1() const { return point1_; }
    Engine::Vector3 Point_2() const { return point2_; }
    // The centre of the collider's bottom face.
    Engine::Vector3 CenterPoint() const { return center_; }
    InteractiveObject::Door::InteractiveBaseDoor* InteractiveBaseDoor() const { return door_.get(); }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Fields(Engine::FieldVisitor& f) override;

private:
    void ComputeSpan();
    Engine::Vector3 point1_{0, 0, 0};
    Engine::Vector3 point2_{0, 0, 0};
    Engine::Vector3 center_{0, 0, 0};
    Engine::Ref<InteractiveObject::Door::InteractiveBaseDoor> door_;
};

}  // namespace GameCore
