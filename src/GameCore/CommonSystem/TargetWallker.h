#pragma once
// A guided walk of the object it sits on (the player): started by SetTargetPos, it moves the
// object straight towards the target at up to 3 units a second with the player's capsule off;
// within 0.1 of it the walk ends: ActiveWardenObject's enabled flag flips, the capsule comes
// back, OnPlayerGot is raised and the component disables itself.
#include "engine/core/Component.h"
#include "engine/core/EventBinding.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Engine {
class CharacterController;
class Transform;
}  // namespace Engine

namespace GameCore {
class BezierCurve;
}

namespace GameCore::CommonSystem {

class TargetWallker : public Engine::Behaviour {
public:
    static constexpr float kSpeed = 3.0f;
    static constexpr float kArrived = 0.1f;

    Engine::Ref<Engine::Behaviour> ActiveWardenObject;
    Engine::EventBinding<> OnPlayerGot;
    Engine::Vector3 _targetPosition{0, 0, 0};
    Engine::Vector3 _delta{0, 0, 0};

    void SetTargetPos(Engine::Transform* target);
    // Follows the curve, with the view levelled.
    void SetTargetPos(BezierCurve* curve);

    void Fields(Engine::FieldVisitor& f) override;
    void Update() override;

private:
    void TakeCharacterController();
    // The curve's point at parameter 0 while one is followed; the curve answers it once it exists.
    bool CurveStart(Engine::Vector3& point) const;

    Engine::Ref<BezierCurve> _bezierCurve;
    Engine::Ref<Engine::CharacterController> charController;
};

}  // namespace GameCore::CommonSystem
