#pragma once
// The legacy rigid-body player's motor: on every physics step it eases speed and capsule
// height towards the posture's targets, places the camera, moves the kinematic body (or, on a
// staircase, lifts it), turns the body and turns the camera with its pitch clamped.
#include "GameCore/Player/CharacterProperties.h"
#include "GameCore/Player/PlayerState.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Camera;
class CapsuleCollider;
class Rigidbody;
class Transform;
}  // namespace Engine

namespace GameCore {

class StairsController;

class PlayerMotor : public Engine::Behaviour {
public:
    CharacterProperties _charStats;
    Engine::Ref<Engine::Camera> cam;
    Engine::Ref<Engine::Transform> ItemPos;
    Engine::Ref<StairsController> Stair;
    bool isUsingStairs = false;
    bool CanUseStairs = false;

    void UpdateInput(float x, float y) { Input = Engine::Vector2(x, y); }
    void Move(const Engine::Vector3& v) { velocity = v; }
    void Rotate(const Engine::Vector3& r) { rotation = r; }
    void CameraRotate(const Engine::Vector3& r) {
        cameraRotation = r;
        camRot += r;
    }
    // Crouch toggle; it does not test for headroom.
    void ChangeState();
    void MoveToStairs();
    void ActiveGravity(bool on);
    // The body part of the rotation step.
    void ApplyCameraRotation();

    PlayerState CharState() const { return charState; }
    void set_CharState(PlayerState state);

    Engine::Vector3 Velocity() const { return velocity; }
    Engine::Vector2 InputValue() const { return Input; }
    float CurrentSpeed() const { return currentSpeed; }
    float CurrentHight() const { return currentHight; }
    Engine::Transform* CamQ() const { return gm.get(); }
    bool IsNearCoef() const { return isNearCoef; }

    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;
    void FixedUpdate() override;

private:
    void ApplyVerticaleMovement(float dt);
    bool LooksDownTheStairs() const;

    Engine::Vector3 velocity;
    Engine::Vector3 rotation;
    Engine::Vector3 cameraRotation;
    Engine::Ref<Engine::Rigidbody> rb;
    Engine::Ref<Engine::CapsuleCollider> capsule;
    Engine::Vector3 target;
    Engine::Vector2 Input{0, 0};
    Engine::Quaternion quaternion;
    float currentSpeed = 0;
    float currentHight = 0;
    float targetSpeed = 0;
    float targetHight = 0;
    Engine::Quaternion zeroRot;
    float maxAngle = 90.0f;
    Engine::Vector3 camRot;
    Engine::Ref<Engine::Transform> gm;
    bool isNearCoef = false;
    PlayerState charState = PlayerState::Standing;
};

}  // namespace GameCore
