// The player's view, body height, crouch rules and water and duct states.
#include <algorithm>
#include <cmath>

#include "Amble/Player.h"
#include "GameCore/Audio/AudioManager.h"
#include "GameCore/Audio/PlaySettings.h"
#include "GameCore/Audio/StopSettings.h"
#include "GameCore/Events/UIEventManager.h"
#include "GameCore/Tools/LexiLoc.h"
#include "UI/Adapter/InputManager.h"
#include "engine/core/Time.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace Amble {

using Engine::Mathf;
using Engine::Vector2;
using Engine::Vector3;
using CrouchToggleOption = Player::MovementSettings::CrouchSettings::CrouchToggleOption;

namespace {
// t is the share of the remaining gap to cover, clamped to 0..1, not a distance: Towards(1.8, 1.0,
// 0.25) gives 1.6.
float Towards(float a, float b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
Vector2 Towards(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
}  // namespace

// ------------------------------------------------------------------ look

void Player::DoMouse() {
    // The cursor is captured only while both flags hold; switching the controls off frees it for
    // menus without touching mouseLocked.
    bool locked = controlSettings.controlsEnabled && controlSettings.mouseLocked;
    Engine::Cursor::set_lockState(locked ? Engine::CursorLockMode::Locked : Engine::CursorLockMode::None);
    Engine::Cursor::set_visible(!locked);

    if (movementSettings.allowMouseMove) {
        Vector2 input = InputManager::MouseInput();
        float sensitivity = controlSettings.mouseSensitivity;
        TargetLookAngles.x += input.x * controlSettings.mouseSensitivityXMultiplier * sensitivity;
        // Pitch is clamped on the target, so pushing on past straight up stores no excess that the
        // mouse would first have to undo. Yaw is left unbounded.
        TargetLookAngles.y = Mathf::Clamp(
            TargetLookAngles.y + input.y * controlSettings.mouseSensitivityYMultiplier * sensitivity, -90.0f, 90.0f);
        // m is the slow candidate, a deltaTime share of the way to the target; MouseSmoothing()
        // then blends from the target back to m. From 0 to a target of 10 with deltaTime 0.02 and
        // smoothing 0.5, m is 0.2 and next is 5.1. Smoothing 0 lands on the target at once.
        Vector2 m = Towards(LookAngles, TargetLookAngles, Engine::Time::deltaTime());
        Vector2 next = Towards(TargetLookAngles, m, controlSettings.MouseSmoothing());
        // Must be taken before LookAngles is overwritten, or the delta would be zero.
        LookAnglesDelta = next - LookAngles;
        LookAngles = next;
    }

    // Pitch turns only the camera and yaw only the body, so directions taken through the body's
    // transform stay level when the player looks up or down. The minus sign makes a positive
    // LookAngles.y look up.
    if (Engine::Camera* camera = mainSettings.camera.get())
        camera->transform()->set_localRotation(Engine::Quaternion::Euler(-LookAngles.y, 0, 0));
    transform()->set_localRotation(Engine::Quaternion::Euler(0, LookAngles.x, 0));
}

// Takes the look angles from the transforms as they stand, for when something other than DoMouse
// has turned them.
void Player::ResetMouse() {
    float yaw = transform()->localEulerAngles().y;
    float pitch = 0.0f;
    if (Engine::Camera* camera = mainSettings.camera.get()) {
        // The scene graph reads Euler angles back in [0, 360): a camera 10 degrees up reads 350.
        float p = camera->transform()->localEulerAngles().x;
        // A reading of 350 becomes -10, and the negation below turns it into a pitch of 10
        // upwards.
        if (p > 180.0f) p -= 360.0f;
        pitch = Mathf::Clamp(-p, -90.0f, 90.0f);
    }
    // Both are set together; an old target would make DoMouse swing the view back towards it.
    LookAngles = TargetLookAngles = Vector2(yaw, pitch);
}

// ------------------------------------------------------------------ height

void Player::UpdateHeight() {
    if (Engine::CharacterController* cc = Controller()) {
        // Only real changes: each one rebuilds the capsule's shape.
        if (cc->height() != CurrentHeight) cc->set_height(CurrentHeight);
        // Half the height keeps the capsule's bottom at the body's origin, so a height change
        // moves the top and not the feet.
        Vector3 center(0, CurrentHeight * 0.5f, 0);
        if (cc->center() != center) cc->set_center(center);
    }
    if (Engine::Camera* camera = mainSettings.camera.get()) {
        // The curve is read at the current pitch and shifts the camera along the body's forward
        // axis.
        float offset = cameraExtraSettings.enableCameraPitchOffset
                           ? cameraExtraSettings.pitchOffsetCurve.Evaluate(LookAngles.y)
                           : 0.0f;
        camera->transform()->set_localPosition(Vector3(0, CurrentCameraHeight, offset));
    }
}

// Only eases the two height fields and, in the air, shifts the body; UpdateHeight is what writes
// them to the capsule and the camera.
void Player::SmoothHeights(float dt) {
    const auto& crouch = movementSettings.Crouch();
    float c0 = CurrentCameraHeight;
    float rate = crouch.crouchingSpeed * dt;
    CurrentHeight = Towards(CurrentHeight, IsCrouching() ? crouch.crouchHeight : mainSettings.height, rate);
    CurrentCameraHeight =
        Towards(CurrentCameraHeight, IsCrouching() ? crouch.crouchCameraHeight : mainSettings.cameraHeight, rate);

    if (!crouch.allowCrouchJump || IsGrounded()) return;
    // How far the eyes sank this step. If the camera height goes from 1.6 to 1.5, d is 0.1 and
    // raising the body by 0.1 keeps the eyes level in the world.
    float d = c0 - CurrentCameraHeight;
    Engine::Transform* body = transform();
    if (d > 0) {
        // Crouching in the air: the feet come up, the head stays.
        body->set_position(body->position() + Vector3(0, d, 0));
    } else if (d < 0) {
        // Standing up in the air: the legs come down unless the ground is right below.
        if (!Engine::Physics::Raycast(body->position(), Vector3::down, std::fabs(d), collisionLayerMask,
                                      Engine::QueryTriggerInteraction::Ignore))
            body->set_position(body->position() + Vector3(0, d, 0));
    }
}

// ------------------------------------------------------------------ crouch

bool Player::Overhead() const {
    // Sweeps the capsule's top sphere through the height still missing to stand. With a standing
    // height of 1.8, a current height of 1.0 and a radius of 0.3, the sphere starts at 0.7 and
    // travels 0.8, so its top ends at 1.8.
    float room = mainSettings.height - CurrentHeight;
    if (room <= 0) return false;
    float r = Radius();
    Engine::RaycastHit hit;
    return Engine::Physics::SphereCast(transform()->position() + Vector3::up * (CurrentHeight - r), r, Vector3::up, hit,
                                       room, collisionLayerMask, Engine::QueryTriggerInteraction::Ignore);
}

// True when there is room to stand at full height; set_CrouchToggle asks it before letting the
// player up.
bool Player::CanCrouch() const { return !Overhead(); }

bool Player::IsCrouching() const {
    const auto& crouch = movementSettings.Crouch();
    if (!crouch.allowCrouch || !(crouch.allowCrouchJump || IsGrounded())) return false;
    // A low ceiling keeps the player down whatever the buttons say, and is tested before
    // allowMovement so that frozen movement can't stand him up into it.
    if (Overhead()) return true;
    if (!movementSettings.allowMovement) return false;
    switch (crouch.crouchToggle) {
        case CrouchToggleOption::CrouchHoldOnly:
            return GetButton(controlSettings.crouchButton);
        case CrouchToggleOption::CrouchToggleOnly:
            return crouchToggle;
        case CrouchToggleOption::Both:
            // With one button for both, holding must not count: the press that toggles crouch off
            // would otherwise keep him down until release.
            if (controlSettings.crouchButton == controlSettings.crouchToggleButton) return crouchToggle;
            return crouchToggle || GetButton(controlSettings.crouchButton);
    }
    return false;
}

void Player::set_CrouchToggle(bool value) {
    if (value == crouchToggle) return;
    // Only standing up can be refused. The toggle then stays on, and neither sound nor pose event
    // fires.
    if (!value && (!CanCrouch() || LockCrouch)) {
        GameCore::UIEventManager::OnIngameMessage.Invoke(GameCore::LexiLoc::Localized("Player.CantCrouch"));
        return;
    }
    PlayerSound(value ? "playerCrouch" : "playerCrouchOff");
    // Stored before the events, so listeners that query the player see the new pose.
    crouchToggle = value;
    OnCrouch.Invoke(crouchToggle);
    GameCore::UIEventManager::OnPlayerPoseChanged.Invoke(crouchToggle);
}

void Player::DoMisc() {
    if (movementSettings.Crouch().crouchToggle == CrouchToggleOption::CrouchHoldOnly) return;
    // Read from the platform directly, whatever controlsEnabled says.
    if (Engine::Input::GetButtonDown(controlSettings.crouchToggleButton)) set_CrouchToggle(!crouchToggle);
}

void Player::ForceUp() {
    if (crouchToggle) ForceChangeCrouchState();
}

// Skips the easing of the capsule height; the camera height is left to SmoothHeights. The toggle
// may be refused, so the height follows IsCrouching() and not the requested state.
void Player::ForceChangeCrouchState() {
    set_CrouchToggle(!crouchToggle);
    CurrentHeight = IsCrouching() ? movementSettings.Crouch().crouchHeight : mainSettings.height;
    UpdateHeight();
}

// ------------------------------------------------------------------ water

void Player::set_InWater(bool value) {
    // Repeated reports of the same state must not restart the sounds.
    if (value == inWater) return;
    inWater = value;
    if (value) {
        PlayerSound("playerImmersionInWater");
        PlayerSound("playerInWater", 0.2f);
    } else {
        PlayerSound("playerSurfaced");
        StopPlayerSound("playerInWater", 0.3f);
    }
}

void Player::PlayerSound(const std::string& id, float delay) const {
    GameCore::PlaySettings settings(id, GameCore::SoundCategory::Player);
    settings.delay = delay;
    GameCore::AudioManager::Play(settings);
}

// Stops by id, so it must be the id given to PlayerSound.
void Player::StopPlayerSound(const std::string& id, float fadeOut) const {
    GameCore::AudioManager::Stop(GameCore::StopSettings(id, fadeOut));
}

}  // namespace Amble
