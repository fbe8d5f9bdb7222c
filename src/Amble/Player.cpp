// The player's settings, state accessors, start, frame and hit bookkeeping. The movement step
// is in PlayerMovement.cpp, look, heights, crouch and water in PlayerLook.cpp.
#include "Amble/Player.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Amble/Audio.h"
#include "Amble/FootstepAsset.h"
#include "Amble/PlayerModule.h"
#include "GameCore/Audio/AudioManager.h"
#include "GameCore/GameManager/GameManager.h"
#include "GameCore/Player/PlayerAnimController.h"
#include "UI/Adapter/InputManager.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace Amble {

ENGINE_REGISTER(Player, "Amble.Player")
    .Base("Engine.Behaviour")
    .Op("ResetMouse", &Player::ResetMouse)
    .Op("ApplyCurrentCameraDirection", &Player::ApplyCurrentCameraDirection)
    .Op("ResetVelocity", &Player::ResetVelocity)
    .Op("ChangeStateCrouch", &Player::ChangeStateCrouch)
    .Op("ForceUp", &Player::ForceUp)
    .Op("ForceChangeCrouchState", &Player::ForceChangeCrouchState)
    .Op("ChangeVentilationStatus", &Player::ChangeVentilationStatus)
    .Op("set_InWater", &Player::set_InWater);

const std::array<Engine::Vector3, 6> Player::continuousCollisionSweepVectors = {
    Engine::Vector3(1, 0, 0),  Engine::Vector3(-1, 0, 0), Engine::Vector3(0, 1, 0),
    Engine::Vector3(0, -1, 0), Engine::Vector3(0, 0, 1),  Engine::Vector3(0, 0, -1)};

// ------------------------------------------------------------------ settings records

void Player::MainSettings::Fields(Engine::FieldVisitor& f) {
    f("camera", camera);
    f("height", height);
    f("cameraHeight", cameraHeight);
}

// The default curve runs from 0.2 at a pitch of -90 down to 0 at level view.
Player::CameraSettings::CameraSettings(Player* owner)
    : Settings(owner), pitchOffsetCurve({Engine::Keyframe(-90, 0.2f, 0, 0), Engine::Keyframe(0, 0, 0, 0)}) {}

void Player::CameraSettings::Fields(Engine::FieldVisitor& f) {
    f("enableCameraPitchOffset", enableCameraPitchOffset);
    f("pitchOffsetCurve", pitchOffsetCurve);
}

void Player::ControlSettings::set_MouseSmoothing(float value) { mouseSmoothing_ = Engine::Mathf::Clamp01(value); }

void Player::ControlSettings::Fields(Engine::FieldVisitor& f) {
    f("controlsEnabled", controlsEnabled);
    f("rawInput", rawInput);
    f("mouseLocked", mouseLocked);
    f("mouseXAxis", mouseXAxis);
    f("mouseYAxis", mouseYAxis);
    f("mouseSensitivity", mouseSensitivity);
    f("mouseSensitivityXMultiplier", mouseSensitivityXMultiplier);
    f("mouseSensitivityYMultiplier", mouseSensitivityYMultiplier);
    f("mouseSmoothing", mouseSmoothing_);
    f("horizontalAxis", horizontalAxis);
    f("verticalAxis", verticalAxis);
    f("jumpButton", jumpButton);
    f("sprintButton", sprintButton);
    f("crouchButton", crouchButton);
    f("crouchToggleButton", crouchToggleButton);
    // Loading writes the field directly, so the value goes through the setter once more to get the
    // same 0 to 1 limit.
    if (f.IsReading()) set_MouseSmoothing(mouseSmoothing_);
}

// The value is stored even when there is no controller to pass it to; Player::Start hands it over
// later. Loading also fills only the field and relies on that.
void Player::CollisionSettings::set_EnableOverlapRecovery(bool value) {
    enableOverlapRecovery_ = value;
    if (Engine::CharacterController* cc = owner() ? owner()->Controller() : nullptr)
        cc->set_enableOverlapRecovery(value);
}

void Player::CollisionSettings::set_ContinuousCollisionDetectionStrength(float value) {
    // NaN has to be caught first: comparisons with it are false, so std::clamp would return it
    // unchanged.
    strength_ = std::isnan(value) ? 0.01f : std::clamp(value, 0.0001f, 0.1f);
}

void Player::CollisionSettings::set_ContinuousCollisionDetectionPasses(int value) { passes_ = std::clamp(value, 1, 8); }

void Player::CollisionSettings::Fields(Engine::FieldVisitor& f) {
    f("enableOverlapRecovery", enableOverlapRecovery_);
    f("continuousCollisionDetection", continuousCollisionDetection);
    f("continuousCollisionDetectionStrength", strength_);
    f("continuousCollisionDetectionPasses", passes_);
    // Loaded values bypassed the setters, so the limits are applied here: 20 stored passes become
    // 8.
    if (f.IsReading()) {
        set_ContinuousCollisionDetectionStrength(strength_);
        set_ContinuousCollisionDetectionPasses(passes_);
    }
}

void Player::MovementSettings::JumpSettings::Fields(Engine::FieldVisitor& f) {
    f("allowJump", allowJump);
    f("autoJump", autoJump);
    f("power", power);
}

void Player::MovementSettings::SprintSettings::Fields(Engine::FieldVisitor& f) {
    f("allowSprint", allowSprint);
    f("speedMultiplier", speedMultiplier);
}

void Player::MovementSettings::CrouchSettings::Fields(Engine::FieldVisitor& f) {
    f("allowCrouch", allowCrouch);
    f("allowCrouchJump", allowCrouchJump);
    f("crouchToggle", crouchToggle);
    f("crouchHeight", crouchHeight);
    f("crouchCameraHeight", crouchCameraHeight);
    f("crouchingSpeed", crouchingSpeed);
    f("speedMultiplier", speedMultiplier);
    // A number above Both has no enumerator, so it is reported as an error on the field instead of
    // being clamped like the numeric settings.
    if (f.IsReading() && static_cast<int>(crouchToggle) > static_cast<int>(CrouchToggleOption::Both))
        f.Error("crouchToggle", "expected 0 (CrouchHoldOnly), 1 (CrouchToggleOnly) or 2 (Both)");
}

void Player::MovementSettings::SwimSettings::Fields(Engine::FieldVisitor& f) {
    f("allowSwim", allowSwim);
    f("swimHeight", swimHeight);
    f("swimCameraHeight", swimCameraHeight);
    f("speedMultiplier", speedMultiplier);
}

Player::MovementSettings::MovementSettings(Player* owner)
    : Settings(owner),
      slopeSpeedMultiplierCurve({Engine::Keyframe(0.5f, 1, 0, 0), Engine::Keyframe(1, 0, 0, 0)}),
      jumpSettings(owner),
      sprintSettings(owner),
      crouchSettings(owner),
      swimSettings(owner) {}

// The game manager's multiplier is read on each call, so a change takes effect at once; without a
// manager the factor is 1. TargetSpeed and DoFootsteps both build on this value, which keeps the
// step rhythm in line with the scaled speed.
float Player::MovementSettings::Speed() const {
    GameCore::GameManager* gm = GameCore::GameManager::Instance();
    return speed * (gm ? gm->SpeedMultiplier : 1.0f);
}

namespace {
// NaN becomes the lower bound, since std::clamp would hand it back as it is.
float ClampRate(float value, float low, float high) { return std::isnan(value) ? low : std::clamp(value, low, high); }
}  // namespace

// Acceleration and deceleration stay above zero, while air acceleration may be exactly 0.
void Player::MovementSettings::set_Acceleration(float value) { acceleration_ = ClampRate(value, 0.0001f, 1000.0f); }
void Player::MovementSettings::set_Deceleration(float value) { deceleration_ = ClampRate(value, 0.0001f, 1000.0f); }
void Player::MovementSettings::set_AirAccelerate(float value) { airAccelerate_ = ClampRate(value, 0.0f, 1000.0f); }

void Player::MovementSettings::Fields(Engine::FieldVisitor& f) {
    f("allowMouseMove", allowMouseMove);
    f("allowMovement", allowMovement);
    f("speed", speed);
    f("acceleration", acceleration_);
    f("deceleration", deceleration_);
    f("slopeSpeedMultiplierCurve", slopeSpeedMultiplierCurve);
    f("airControl", airControl);
    f("airAccelerate", airAccelerate_);
    f("smartStrafing", smartStrafing);
    f("verticalStrafing", verticalStrafing);
    f("horizontalStrafing", horizontalStrafing);
    f("strafingSpeed", strafingSpeed);
    f("jumpSettings", jumpSettings);
    f("sprintSettings", sprintSettings);
    f("crouchSettings", crouchSettings);
    f("swimSettings", swimSettings);
    // The three rates were read straight into their fields and get their limits here.
    if (f.IsReading()) {
        set_Acceleration(acceleration_);
        set_Deceleration(deceleration_);
        set_AirAccelerate(airAccelerate_);
    }
}

// Held in 0 to 1. At 0 the footstep, jump, landing and ladder sounds all return early.
void Player::FootstepSettings::set_GlobalVolume(float value) { globalVolume_ = ClampRate(value, 0.0f, 1.0f); }

void Player::FootstepSettings::Fields(Engine::FieldVisitor& f) {
    f("footstepAsset", footstepAsset);
    f("is3D", is3D);
    f("globalVolume", globalVolume_);
    f("range", range);
    if (f.IsReading()) set_GlobalVolume(globalVolume_);
}

void Player::InfoPoints::Fields(Engine::FieldVisitor& f) {
    f("LeftSidePoints", LeftSidePoints);
    f("MiddlePoints", MiddlePoints);
    f("RightSidePoints", RightSidePoints);
}

void Player::NeededDirectDetectPoints::Fields(Engine::FieldVisitor& f) {
    f("Middle", Middle);
    f("Side", Side);
}

void Player::NeededSideDetectPoints::Fields(Engine::FieldVisitor& f) {
    f("Left", Left);
    f("Middle", Middle);
    f("Right", Right);
}

// Without an owner the standing points are used.
const Player::InfoPoints& Player::BotColliderInfos::TargetTransform() const {
    // The latched flag decides, not whether the body is crouching right now.
    return _player && _player->CrouchToggled() ? _targetCrouchTransform : _targetStayTransform;
}

void Player::BotColliderInfos::Fields(Engine::FieldVisitor& f) {
    f("_targetStayTransform", _targetStayTransform);
    f("_targetCrouchTransform", _targetCrouchTransform);
    f("_dirrectAngleNumberPoints", _dirrectAngleNumberPoints);
    f("_sideAngleNumberPoints", _sideAngleNumberPoints);
}

// ------------------------------------------------------------------ the component

Player::Player()
    : mainSettings(this),
      cameraExtraSettings(this),
      controlSettings(this),
      collisionSettings(this),
      movementSettings(this),
      footstepSettings(this),
      botColliderInfo(this) {}

Player::~Player() = default;

void Player::Fields(Engine::FieldVisitor& f) {
    f("mainSettings", mainSettings);
    f("cameraExtraSettings", cameraExtraSettings);
    f("controlSettings", controlSettings);
    f("collisionSettings", collisionSettings);
    f("movementSettings", movementSettings);
    f("footstepSettings", footstepSettings);
    f("botColliderInfo", botColliderInfo);
    f("collisionLayerMask", collisionLayerMask);
    f("LockCrouch", LockCrouch);
    f("SpeedInterpolation", SpeedInterpolation);
}

// Looks the controller up on first use and keeps the reference. The gameObject test covers calls
// made before the component sits on an object, for instance from a settings setter. The result can
// be null, which is why the accessors below each have a fallback.
Engine::CharacterController* Player::Controller() const {
    if (!characterController && gameObject()) characterController.Reset(GetComponent<Engine::CharacterController>());
    return characterController.get();
}

std::vector<PlayerModule*> Player::Modules() const { return GetComponents<PlayerModule>(); }

namespace {
// Stable: equal orders keep their order on the body.
std::vector<PlayerModule*> SortedModules(std::vector<PlayerModule*> modules) {
    std::stable_sort(modules.begin(), modules.end(),
                     [](PlayerModule* a, PlayerModule* b) { return a->ExecutionOrder() < b->ExecutionOrder(); });
    return modules;
}
}  // namespace

// Brings the per-frame state to its starting values before any module runs, so that heights, speed
// factor, step timer and collision lists are set when Initialize is called.
void Player::Start() {
    Engine::CharacterController* cc = Controller();
    animController.Reset(GetComponent<GameCore::PlayerAnimController>());
    if (cc) cc->set_enableOverlapRecovery(collisionSettings.EnableOverlapRecovery());
    CollidingColliders.clear();
    ColliderHits.clear();
    OldIsGrounded = IsGrounded();
    CurrentHeight = mainSettings.height;
    CurrentCameraHeight = mainSettings.cameraHeight;
    CurrentSpeedMultiplier = 1.0f;
    MovementDetectionThreshold = 0.001f;
    // Starts with a full interval, because DoFootsteps plays a step as soon as the timer is at 0
    // or below; otherwise a step would sound before the player has moved.
    if (footstepSettings.Asset()) FootstepTimer = footstepSettings.Asset()->walkTimer;
    // Disabled modules are initialized too, so one that is enabled later is ready for use.
    for (PlayerModule* m : SortedModules(Modules())) m->Initialize();
}

// The order matters. Modules get their say before and after the player's own work, and the steps
// come after the movement so that they go by the ground contact and velocity it has just produced.
void Player::Update() {
    BeforeUpdate();
    DoMouse();
    DoMovement();
    UpdateHeight();
    DoMisc();
    DoFootsteps();
    AfterUpdate();
}

void Player::BeforeUpdate() {
    // The sorted list is a snapshot taken for this pass. A module may be destroyed by one that ran
    // before it, so each is tested for being alive just before its call.
    for (PlayerModule* m : SortedModules(Modules()))
        if (Engine::Alive(m) && m->Enabled()) m->BeforeUpdate();
}

// A fresh list is built here as well, so modules added or removed during the frame are taken into
// account. Ladder steps and carried bodies are handled in this pass.
void Player::AfterUpdate() {
    for (PlayerModule* m : SortedModules(Modules()))
        if (Engine::Alive(m) && m->Enabled()) m->AfterUpdate();
}

void Player::DoFootsteps() {
    FootstepAsset* asset = footstepSettings.Asset().get();
    if (!asset) return;
    // A frame either plays a step or counts down, not both. Adding the interval instead of
    // assigning it keeps the overshoot: -0.02 plus 0.5 gives 0.48, so the rhythm does not drift
    // with the frame rate.
    if (FootstepTimer <= 0) {
        EmitFootstepSound();
        FootstepTimer += asset->walkTimer;
    } else if (IsGrounded()) {
        // The timer falls by the share of the mode's full speed actually reached, divided by the
        // mode's factor. With a sprint speed of 6 and a factor of 0.6, running at 6 drains 1.67
        // per second, so an interval of 0.5 lasts 0.3 seconds; at 3 it lasts 0.6. Standing still
        // stops the count.
        float speed = movementSettings.Speed();
        float factor = 1.0f;
        if (IsCrouching()) {
            speed *= movementSettings.Crouch().speedMultiplier;
            factor = asset->crouchTimerMultiplier;
        } else if (IsSprinting()) {
            speed *= movementSettings.Sprint().speedMultiplier;
            factor = asset->sprintTimerMultiplier;
        }
        // A mode of speed 0 (or a timer multiplier of 0) counts nothing instead of a NaN timer.
        if (speed > 1e-5f && factor > 1e-5f)
            FootstepTimer -= (PlanarVelocity().magnitude() / speed) * (Engine::Time::deltaTime() / factor);
    }
    // Leaving the ground without a jump, as when walking off an edge, makes no jump sound.
    if (JustAired() && IsJumping()) EmitJumpSound();
    if (JustLanded()) {
        // The loudness goes by OldVelocity, because the ground contact has already changed the
        // current velocity.
        EmitLandSound(OldVelocity.magnitude());
        // A full interval starts again, so no step sounds right on top of the landing.
        FootstepTimer = asset->walkTimer;
    }
}

namespace {
const char* const kMissingFootstepData =
    "Footstep data was not found, are you sure you have any footsteps in your FootstepAsset or that you provided an "
    "existing footstep data name for the default footsteps?";
}  // namespace

// Finds the entry for whatever is under the player. It returns null without an asset, and also
// when the asset has no fitting entry and no default; the Emit methods here turn the latter into
// an exception, while LadderModule just stays quiet.
FootstepAsset::Data* Player::CurrentFootstepData() {
    FootstepAsset* asset = footstepSettings.Asset().get();
    if (!asset) return nullptr;
    // Swimming needs an entry with exactly this name; there is no fall back to the default entry.
    if (IsSwimming()) return asset->GetData(std::string("Swimming"));
    float r = Radius();
    Engine::RaycastHit hit;
    // The sphere starts one radius above the transform's position, so its lowest point is at that
    // position, and it has the width of the controller. A thin ray down the middle would miss an
    // edge the player stands on with his rim. The cast has no length limit, so a surface is found
    // even after take-off, when the jump sound asks for it.
    if (Engine::Physics::SphereCast(transform()->position() + Engine::Vector3(0, r, 0), r, Engine::Vector3::down, hit,
                                    Engine::Mathf::Infinity, collisionLayerMask.value()))
        return asset->GetData(hit);
    return asset->DefaultFootsteps();
}

// Throws std::out_of_range when no entry is found, but only once the sound switch, volume and
// asset tests have passed, so a muted player does not throw.
void Player::EmitFootstepSound() {
    FootstepAsset* asset = footstepSettings.Asset().get();
    if (!GameCore::AudioManager::IsSoundOn() || footstepSettings.GlobalVolume() <= 0 || !asset) return;
    FootstepAsset::Data* data = CurrentFootstepData();
    if (!data) throw std::out_of_range(kMissingFootstepData);
    // Crouching is tested before sprinting, as in DoFootsteps, so volume and rhythm belong to the
    // same mode.
    float volume = asset->walkVolume;
    if (IsCrouching())
        volume = asset->crouchVolume;
    else if (IsSprinting())
        volume = asset->sprintVolume;
    if (volume <= 0) return;
    // Steps are played by sound id through AudioManager, whereas jumps and landings play a clip of
    // the entry through PlayOneShot.
    GameCore::PlaySettings settings(data->footstepSoundId, GameCore::SoundCategory::Player);
    settings.DDDLevel = 1;
    settings.relVolume = volume;
    settings.initiator.Reset(transform());
    GameCore::AudioManager::Play(settings);
}

float Player::LandingVolume(const FootstepAsset& asset, float speed) {
    float low = asset.landingMinimumVelocity;
    float high = asset.landingMaximumVelocity;
    float f = low == high ? 0.0f : Engine::Mathf::Clamp01((speed - low) / (high - low));
    return f * asset.landingVolumeMultiplier;
}

namespace {
// A range of 0 or less counts as not set, and the clip then uses the Play3D call that takes no
// range.
void PlayOneShot(const Player::FootstepSettings& footstep, Engine::Transform* body,
                 const std::shared_ptr<Engine::AudioClip>& clip, float volume, float pitch) {
    if (!footstep.is3D)
        Audio::Play(clip, volume, pitch);
    else if (footstep.range <= 0)
        Audio::Play3D(clip, body, volume, pitch);
    else
        Audio::Play3D(clip, body, volume, pitch, footstep.range);
}
}  // namespace

void Player::EmitJumpSound() {
    // The sound switch silences these clips as it does the steps.
    if (!GameCore::AudioManager::IsSoundOn() || footstepSettings.GlobalVolume() <= 0 || !footstepSettings.Asset())
        return;
    FootstepAsset::Data* data = CurrentFootstepData();
    if (!data) throw std::out_of_range(kMissingFootstepData);
    std::shared_ptr<Engine::AudioClip> clip = data->GetRandomJumping();
    float pitch = data->GetRandomPitch();
    // A jump always plays at the full global volume; only landings are scaled by speed.
    PlayOneShot(footstepSettings, transform(), clip, footstepSettings.GlobalVolume(), pitch);
}

void Player::EmitLandSound(float speed) {
    FootstepAsset* asset = footstepSettings.Asset().get();
    if (!GameCore::AudioManager::IsSoundOn() || footstepSettings.GlobalVolume() <= 0 || !asset) return;
    FootstepAsset::Data* data = CurrentFootstepData();
    if (!data) throw std::out_of_range(kMissingFootstepData);
    std::shared_ptr<Engine::AudioClip> clip = data->GetRandomLanding();
    float pitch = data->GetRandomPitch();
    float f = LandingVolume(*asset, speed);
    // A touchdown at or below the minimum velocity starts no clip.
    if (f <= 0) return;
    PlayOneShot(footstepSettings, transform(), clip, f * footstepSettings.GlobalVolume(), pitch);
}

// Records each collider once, however often the controller reports it, until CollidingColliders is
// cleared. Without this test a platform touched at several points would add its velocity several
// times and carry the player too fast.
void Player::OnControllerColliderHit(const Engine::ControllerColliderHit& hit) {
    Engine::Collider* collider = hit.collider();
    if (!collider) return;
    for (auto& c : CollidingColliders)
        if (c.get() == collider) return;
    CollidingColliders.emplace_back(collider);
    ColliderHits.push_back(hit);
    Engine::Rigidbody* body = collider->attachedRigidbody();
    if (body && body->isKinematic()) {
        // The velocity is taken at the player's position rather than at the body's centre, so a
        // turning platform carries him faster near its rim than near its axis.
        Engine::Vector3 v = body->GetPointVelocity(transform()->position());
        Engine::Vector3 normal = hit.normal();
        // For a unit normal, a dot product below 0.01 means a face within about 0.6 degrees of
        // upright. Floors and slopes skip this branch and pass on the full velocity, including its
        // vertical part.
        if (std::fabs(Engine::Vector3::Dot(Engine::Vector3::up, normal)) < 0.01f) {
            // A wall pushes only when it moves out of itself towards the player.
            Engine::Vector3 horizontal(v.x, 0, v.z);
            // A wall moving at (2, 0, 0) pushes through a face with normal (1, 0, 0), but not
            // through its back face with normal (-1, 0, 0). The vertical part is dropped, so a
            // wall sliding upwards does not lift the player.
            v = Engine::Vector3::Dot(horizontal.normalized(), normal.normalized()) > 0 ? horizontal
                                                                                       : Engine::Vector3::zero;
        }
        // Contributions add up when several moving bodies are touched; ResetVelocity clears both
        // sums.
        KinematicMovement += v;
        KinematicAngles += body->angularVelocity();
    }
    // Listeners run last and once per newly recorded collider, so they find the hit already in
    // ColliderHits.
    CollisionDetected.Invoke(hit);
}

// ------------------------------------------------------------------ state

bool Player::IsGrounded() const {
    Engine::CharacterController* cc = Controller();
    return cc && cc->isGrounded();
}

// Only the setting and the held button decide, so the player counts as sprinting even while he
// stands still. With the controls disabled GetButton is false and sprinting ends.
bool Player::IsSprinting() const {
    return movementSettings.Sprint().allowSprint && GetButton(controlSettings.sprintButton);
}

Engine::Vector3 Player::Velocity() const {
    Engine::CharacterController* cc = Controller();
    return cc ? cc->velocity() : Engine::Vector3::zero;
}

// Leaves out the vertical part, so rising or falling does not drain the step timer.
Engine::Vector3 Player::PlanarVelocity() const {
    Engine::Vector3 v = Velocity();
    return {v.x, 0, v.z};
}

// The first matching mode wins and the factors do not stack: with a speed of 4 and a crouch factor
// of 0.5, crouching with the sprint button held still gives 2.
float Player::TargetSpeed() const {
    float factor = 1.0f;
    if (IsSwimming())
        factor = movementSettings.Swim().speedMultiplier;
    else if (IsCrouching())
        factor = movementSettings.Crouch().speedMultiplier;
    else if (IsSprinting())
        factor = movementSettings.Sprint().speedMultiplier;
    return movementSettings.Speed() * factor;
}

// The sine of the slope limit: 45 degrees gives about 0.71. On a slope of that angle, a sphere
// touches the ground this share of its radius away from its vertical axis. Without a controller
// the limit reads as 0, and so does the result.
float Player::SlopeRadiusMultiplier() const { return std::sin(SlopeLimit() * Engine::Mathf::Deg2Rad); }

// This accessor and those below work directly on the controller and keep no copy. Without a
// controller the getters return 0 and the setters have no effect, so a value set too early is
// lost.
float Player::Radius() const {
    Engine::CharacterController* cc = Controller();
    return cc ? cc->radius() : 0.0f;
}
void Player::set_Radius(float value) {
    if (Engine::CharacterController* cc = Controller()) cc->set_radius(value);
}
float Player::SkinWidth() const {
    Engine::CharacterController* cc = Controller();
    return cc ? cc->skinWidth() : 0.0f;
}
void Player::set_SkinWidth(float value) {
    if (Engine::CharacterController* cc = Controller()) cc->set_skinWidth(value);
}
float Player::SlopeLimit() const {
    Engine::CharacterController* cc = Controller();
    return cc ? cc->slopeLimit() : 0.0f;
}
void Player::set_SlopeLimit(float value) {
    if (Engine::CharacterController* cc = Controller()) cc->set_slopeLimit(value);
}
float Player::StepOffset() const {
    Engine::CharacterController* cc = Controller();
    return cc ? cc->stepOffset() : 0.0f;
}
void Player::set_StepOffset(float value) {
    if (Engine::CharacterController* cc = Controller()) cc->set_stepOffset(value);
}
float Player::MinMoveDistance() const {
    Engine::CharacterController* cc = Controller();
    return cc ? cc->minMoveDistance() : 0.0f;
}
void Player::set_MinMoveDistance(float value) {
    if (Engine::CharacterController* cc = Controller()) cc->set_minMoveDistance(value);
}

// ------------------------------------------------------------------ operations

void Player::TeleportTo(const Engine::Vector3& position, bool resetVelocity) {
    transform()->set_position(position);
    // Without the reset, movement built up before the teleport carries on at the new place.
    if (resetVelocity) ResetVelocity();
}

// The share added by touched kinematic bodies is cleared as well, or a platform's push would
// outlast the reset.
void Player::ResetVelocity() {
    FinalMovement = Engine::Vector3::zero;
    KinematicMovement = Engine::Vector3::zero;
    KinematicAngles = Engine::Vector3::zero;
}

// This and the wrappers below apply controlsEnabled: while it is off, axes read 0 and buttons read
// as not pressed. Input meant to stop with the controls has to go through them rather than through
// Engine::Input.
float Player::GetAxis(const std::string& name) const {
    return controlSettings.controlsEnabled ? Engine::Input::GetAxis(name) : 0.0f;
}

float Player::GetAxisRaw(const std::string& name) const {
    return controlSettings.controlsEnabled ? Engine::Input::GetAxisRaw(name) : 0.0f;
}

// rawInput picks the raw axis value over the one from GetAxis; both are 0 while the controls are
// disabled.
float Player::GetCurrentAxis(const std::string& name) const {
    return controlSettings.rawInput ? GetAxisRaw(name) : GetAxis(name);
}

bool Player::GetButton(const std::string& name) const {
    return controlSettings.controlsEnabled && Engine::Input::GetButton(name);
}

bool Player::GetButtonDown(const std::string& name) const {
    return controlSettings.controlsEnabled && Engine::Input::GetButtonDown(name);
}

// A button let go while the controls are disabled is not reported here, so a held state cannot be
// ended by this call alone.
bool Player::GetButtonUp(const std::string& name) const {
    return controlSettings.controlsEnabled && Engine::Input::GetButtonUp(name);
}

}  // namespace Amble
