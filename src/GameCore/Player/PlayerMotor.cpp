/*
 * The setters in the header only store a direction, rotations and raw input; FixedUpdate applies
 * them. Posture changes likewise set only targets, which FixedUpdate approaches step by step. A
 * StairsController sets Stair and its two flags, and these choose between walking and vertical
 * movement. The camera turns through a helper object, gm, which takes the raw rotation so the
 * pitch can be clamped before the camera follows.
 */
#include "GameCore/Player/PlayerMotor.h"

#include <algorithm>
#include <cmath>

#include "GameCore/Player/StairsController.h"
#include "GameCore/Player/StairsTrigger.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

namespace GameCore {

ENGINE_REGISTER(PlayerMotor, "GameCore.PlayerMotor")
    .Base("Engine.Behaviour")
    .Op("ChangeState", &PlayerMotor::ChangeState)
    .Op("MoveToStairs", &PlayerMotor::MoveToStairs)
    .Op("ActiveGravity", &PlayerMotor::ActiveGravity)
    .Op("ApplyCameraRotation", &PlayerMotor::ApplyCameraRotation);

using Engine::Quaternion;
using Engine::Vector3;

void PlayerMotor::Fields(Engine::FieldVisitor& f) {
    f("_charStats", _charStats);
    f("cam", cam);
    f("ItemPos", ItemPos);
    f("maxAngle", maxAngle);
}

// Switches the targets only; currentSpeed and currentHight catch up in FixedUpdate, so the capsule
// does not jump in size.
void PlayerMotor::set_CharState(PlayerState state) {
    charState = state;
    if (state == PlayerState::Standing) {
        targetSpeed = _charStats.StandingSpeed;
        targetHight = _charStats.StandingHight;
    } else {
        targetSpeed = _charStats.CrouchSpeed;
        targetHight = _charStats.CrouchHight;
    }
}

void PlayerMotor::ChangeState() {
    set_CharState(charState == PlayerState::Crouch ? PlayerState::Standing : PlayerState::Crouch);
}

void PlayerMotor::ActiveGravity(bool on) {
    if (rb) rb->set_useGravity(on);
}

void PlayerMotor::Start() {
    rb.Reset(GetComponent<Engine::Rigidbody>());
    capsule.Reset(GetComponent<Engine::CapsuleCollider>());
    targetSpeed = _charStats.StandingSpeed;
    charState = PlayerState::Standing;
    targetHight = _charStats.StandingHight;
    Engine::GameObject* q = Engine::GameObject::Create("camQ");
    if (Engine::Camera* c = cam.get()) {
        // Beside the camera, so its local rotation is in the camera's own frame even when the
        // body has turned.
        q->transform()->SetParent(c->transform()->parent(), false);
        q->transform()->set_rotation(c->transform()->rotation());
    }
    gm.Reset(q->transform());
    // Gives the camera a valid target rotation before the first physics step computes one.
    quaternion = q->transform()->localRotation();
}

// Compares how far each end lies along the camera's forward direction. With the bottom at (0, 0,
// 0), the top at (0, 3, 0) and a forward y of -0.5, the bottom gives 0 and the top -1.5, so the
// view is downwards. Returns false if the staircase, the camera or either end is absent.
bool PlayerMotor::LooksDownTheStairs() const {
    StairsController* stair = Stair.get();
    Engine::Camera* c = cam.get();
    if (!stair || !c || !stair->BottomTargetPos || !stair->TopTargetPos) return false;
    Vector3 forward = c->transform()->forward();
    return Vector3::Dot(stair->BottomTargetPos->transform()->position(), forward) >
           Vector3::Dot(stair->TopTargetPos->transform()->position(), forward);
}

void PlayerMotor::ApplyVerticaleMovement(float dt) {
    if (Input.y == 0 || !rb) return;
    isNearCoef = LooksDownTheStairs();
    // Forward input moves the body the way the camera looks: looking down with Input.y = 1
    // descends, and Input.y = -1 then climbs. At a climbing speed of 2 and a step of 0.02 s the
    // body moves 0.04 units.
    float sign = isNearCoef ? -1.0f : 1.0f;
    rb->MovePosition(rb->position() + transform()->up() * (dt * sign * _charStats.stairClimbingSpeed * Input.y));
}

void PlayerMotor::MoveToStairs() {
    if (Input == Engine::Vector2(0, 0) || !Stair || !LooksDownTheStairs()) return;
    ApplyVerticaleMovement(Engine::Time::fixedDeltaTime());
}

void PlayerMotor::ApplyCameraRotation() {
    if (rb) rb->MoveRotation(rb->rotation() * Quaternion::Euler(rotation));
}

void PlayerMotor::FixedUpdate() {
    float dt = Engine::Time::deltaTime();
    // Clamping to 1 stops a long step from overshooting the target. With SpeedChangedState 5 and a
    // step of 0.02 s, k is 0.1, so a tenth of the remaining gap closes.
    float k = Engine::Mathf::Clamp01(_charStats.SpeedChangedState * dt);
    currentSpeed += (targetSpeed - currentSpeed) * k;
    currentHight += (targetHight - currentHight) * k;
    if (capsule) capsule->set_height(currentHight);
    if (Engine::Camera* c = cam.get()) {
        Engine::Transform* t = c->transform();
        Vector3 p = t->localPosition();
        // The factor changes at once with the posture while the height eases. A height of 1.8 and
        // a factor of 0.8 put the camera at local y 0.72.
        float factor = charState == PlayerState::Crouch ? _charStats.CrouchCamPos : _charStats.StandingCamPos;
        t->set_localPosition(Vector3(p.x, currentHight * 0.5f * factor, p.z));
    }

    // On a usable staircase walking is replaced by vertical movement, and leftover body velocity
    // is cleared so it cannot drift. Purely sideways input moves nothing here, since
    // ApplyVerticaleMovement needs a nonzero Input.y.
    if (Stair && (CanUseStairs || isUsingStairs)) {
        if (rb) rb->set_velocity(Vector3::zero);
        if (velocity.sqrMagnitude() >= 1e-10f) ApplyVerticaleMovement(dt);
    } else if (velocity != Vector3::zero && rb) {
        rb->MovePosition(rb->position() + velocity * currentSpeed * dt);
    }

    ApplyCameraRotation();
    Engine::Camera* c = cam.get();
    Engine::Transform* q = gm.get();
    if (!c || !q) return;
    q->Rotate(cameraRotation, Engine::Transform::Space::Self);
    Quaternion local = q->localRotation();
    // Dividing by w turns x into the tangent of half the pitch, so the pitch can be clamped on its
    // own. With a limit of 60, a pitch of 90 gives x = 1, is cut to 60 and gives x = 0.577;
    // dividing by the length 1.155 restores a unit quaternion with x 0.5 and w 0.866. When w is 0
    // the division is impossible and the previous target stays.
    if (local.w != 0) {
        float x = local.x / local.w, y = local.y / local.w, z = local.z / local.w;
        float pitch = 2.0f * std::atan(x) * Engine::Mathf::Rad2Deg;
        pitch = std::clamp(pitch, _charStats.MinimumX, _charStats.MaximumX);
        x = std::tan(0.5f * pitch * Engine::Mathf::Deg2Rad);
        float len = std::sqrt(x * x + y * y + z * z + 1.0f);
        quaternion = Quaternion(x / len, y / len, z / len, 1.0f / len);
    }
    Engine::Transform* view = c->transform();
    // Speed is used directly as the blend fraction for each physics step, with no scaling by time.
    view->set_localRotation(Quaternion::Slerp(view->localRotation(), quaternion, _charStats.Speed));
    // Restarts the helper from what the camera really shows, so rotation beyond the clamp does not
    // build up and delay the turn back.
    q->set_localRotation(view->localRotation());
}

}  // namespace GameCore
