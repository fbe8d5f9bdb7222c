/*
 * Set works out the goal rotations once and restarts the clock; FixedUpdate then blends body and
 * camera towards them until the time is up. After Fix it instead aims at the target's current
 * position on each step, with no end of its own. A missing player or target makes a step do
 * nothing, while the camera is optional.
 */
#include "Tutorial/PlayerRotate.h"

#include "Amble/Player.h"
#include "GameCore/CommonSystem/CanApplyChecker.h"
#include "GameCore/Tools/Log.h"
#include "Tutorial/TutorialEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

namespace Tutorial {

ENGINE_REGISTER(PlayerRotate, "Tutorial.PlayerRotate").Base("Engine.Behaviour").Op("Fix", &PlayerRotate::Fix);

void PlayerRotate::Set(Engine::Transform* target, Amble::Player* p, Engine::Camera* cam, float seconds) {
    targetPoint.Reset(target);
    player.Reset(p);
    camera.Reset(cam);
    time = seconds;
    // Exactly -1 asks for a follow turn: Fix is handed to the angle check, and until it is called
    // the turn runs as a timed one of 1 second.
    if (time == -1.0f) {
        if (cam && target)
            GameCore::CommonSystem::CanApplyChecker::RegisterAngle(cam->transform(), target, 3.0f,
                                                                   GameCore::Action<>(this, &PlayerRotate::Fix), false);
        time = 1.0f;
    }
    if (p && target) {
        Engine::Vector3 flat = target->position() - p->transform()->position();
        // Dropping the height difference leaves a pure yaw, so the body does not tilt towards a
        // higher or lower target.
        flat.y = 0;
        playerRotateQ = Engine::Quaternion::LookRotation(flat);
    }
    if (cam && target) {
        Engine::Transform* ct = cam->transform();
        float pitch = Engine::Quaternion::LookRotation(target->position() - ct->position()).eulerAngles().x;
        cameraRotateQ = Engine::Quaternion::Euler(pitch, ct->localEulerAngles().y, 0);
    }
    leftTime = 0;
}

void PlayerRotate::Fix() {
    GameCore::Log::Error("Fix");
    isEndlessTimer = true;
    time = -1.0f;
}

void PlayerRotate::FixedUpdate() {
    Amble::Player* p = player.get();
    Engine::Camera* cam = camera.get();
    Engine::Transform* target = targetPoint.get();
    if (!p || !target) return;
    Engine::Transform* body = p->transform();
    if (isEndlessTimer) {
        Engine::Quaternion old = body->rotation();
        body->LookAt(target);
        Engine::Quaternion look = body->rotation();
        // Only y and w come from the new look; x and z stay the body's own. The mixed parts need
        // not have unit length, hence normalized.
        body->set_rotation(Engine::Quaternion(old.x, look.y, old.z, look.w).normalized());
        if (cam) cam->transform()->LookAt(target);
    } else {
        // leftTime counts up and is tested before it grows: with time 0.05 and steps of 0.02 it
        // reaches 0.06 on the third step, and the fourth ends the turn.
        if (leftTime > time) {
            GameCore::Log::Error("Destroy This Rotate");
            TutorialEvent::OnPlayerComeToPointRotation.Invoke();
            Engine::Object::Destroy(gameObject());
            return;
        }
        leftTime += Engine::Time::fixedDeltaTime();
        // Each blend starts from the current rotation, so the turn closes faster than linearly: t
        // of 0.25 and then 0.5 leaves 0.75 and then 0.375 of the angle.
        float t = time > 0 ? Engine::Mathf::Clamp01(leftTime / time) : 1.0f;
        body->set_rotation(Engine::Quaternion::Slerp(body->rotation(), playerRotateQ, t));
        if (cam)
            cam->transform()->set_localRotation(
                Engine::Quaternion::Slerp(cam->transform()->localRotation(), cameraRotateQ, t));
    }
    p->ResetMouse();
}

}  // namespace Tutorial
