// The player's movement step: the ground and air branches, speed and slope factors, the pull
// onto the ground, jumps, forces, carrying by moving bodies, the probing passes and the move.
#include <algorithm>
#include <cmath>

#include "Amble/Player.h"
#include "UI/Adapter/InputManager.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace Amble {

using Engine::Mathf;
using Engine::Physics;
using Engine::QueryTriggerInteraction;
using Engine::RaycastHit;
using Engine::Vector3;

namespace {

// a moved towards b by t.
Vector3 Towards(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
// Used with rate * dt as t, so a value closes in quickly at first and then ever more slowly; a
// product of 1 or more lands on b in one step.
float Towards(float a, float b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

// Zero at 1e-5 or less.
Vector3 Normalized(const Vector3& v) {
    float m = v.magnitude();
    return m > 1e-5f ? v / m : Vector3::zero;
}

// The probes look for solid ground and ceilings: trigger volumes (water, rooms) are no floor.
constexpr QueryTriggerInteraction kSolid = QueryTriggerInteraction::Ignore;

}  // namespace

// ------------------------------------------------------------------ probes

bool Player::SlopeProbe(RaycastHit& hit) const {
    // The sphere rests on the feet, centred r above them, and travels r, so it finds ground up to
    // one radius below.
    float r = Radius();
    Vector3 p = transform()->position();
    return Physics::SphereCast(p + Vector3::up * r, r, Vector3::down, hit, r, collisionLayerMask, kSolid);
}

// Uses the direction GroundedMovement has just computed, so it has to run after that. All hits are
// walked because the nearest may be the body's own capsule.
bool Player::ObstacleAhead() const {
    Vector3 p = transform()->position();
    Engine::Collider* self = Controller();
    // The ray starts at the feet, on the body's own capsule: that one is no obstacle.
    for (const RaycastHit& hit : Physics::RaycastAll(p, NormalizedDesiredWorldMovement, RadiusWithSkinWidth() + 0.001f))
        if (hit.collider() != self) return true;
    return false;
}

bool Player::StepProbe() const {
    // The sphere is raised by its own scaled radius, so its bottom starts at the feet whatever the
    // multiplier, and the reach below them is the step offset plus the skin.
    float r = Radius() * SlopeRadiusMultiplier();
    Vector3 p = transform()->position();
    RaycastHit hit;
    return Physics::SphereCast(p + Vector3::up * r, r, Vector3::down, hit, StepOffset() + SkinWidth(),
                               collisionLayerMask, kSolid);
}

// Looks half a radius above the top of the capsule, 0.15 for a radius of 0.3; IsJumping refuses a
// jump under anything nearer.
bool Player::HeadProbe() const {
    float r = Radius();
    Vector3 p = transform()->position();
    RaycastHit hit;
    return Physics::SphereCast(p + Vector3::up * (CurrentHeight - r), r, Vector3::up, hit, r * 0.5f, collisionLayerMask,
                               kSolid);
}

// The cast has no length limit, so it also measures ground far below. Finding none counts as flat.
float Player::GroundAngle() const {
    float r = Radius();
    Vector3 p = transform()->position();
    RaycastHit hit;
    if (!Physics::SphereCast(p + Vector3::up * r, r, Vector3::down, hit, Mathf::Infinity, collisionLayerMask, kSolid))
        return 0.0f;
    return Vector3::Angle(Vector3::up, hit.normal());
}

bool Player::IsJumping() {
    const auto& jump = movementSettings.Jump();
    bool pressed = jump.autoJump ? GetButton(controlSettings.jumpButton) : GetButtonDown(controlSettings.jumpButton);
    // Set by the press itself, even if the jump is then refused. AirborneMovement reads it to tell
    // a jump from walking off an edge.
    if (pressed) Jumped = true;
    return pressed && movementSettings.allowMovement && jump.allowJump && GroundAngle() < SlopeLimit() && !HeadProbe();
}

// Rewards steering across the flight, not along it. Flying the way the body faces, a sideways wish
// has along 0 and k 0 and gets the full push, while a forward wish has along 1 and k 1 and gets
// none. With zero velocity, or flying sideways or backwards, facing is 0, k is 1 and the result is
// zero.
Vector3 Player::AirAccelerate(const Vector3& wishDir, const Vector3& velocity, float accelerate) const {
    Vector3 vd = Normalized(velocity);
    Vector3 f = transform()->forward();
    float along = Vector3::Dot(wishDir, vd);
    Vector3 a = Towards(wishDir, f * 0.001f * accelerate, along) * accelerate;
    float facing = Mathf::Clamp01(Vector3::Dot(f, vd));
    float k = Mathf::Clamp01(1.0f + (along - 1.0f) * Mathf::Clamp01(facing * facing * facing));
    return a * (1.0f - k);
}

// ------------------------------------------------------------------ the step

void Player::GroundedMovement(float dt) {
    Engine::Transform* body = transform();
    // Cleared before the IsJumping() calls below, which may set it again in this same step.
    Jumped = false;
    Vector3 input = movementSettings.allowMovement ? InputManager::MovementInput() : Vector3::zero;
    float rate =
        (GetCurrentAxis(controlSettings.horizontalAxis) != 0.0f || GetCurrentAxis(controlSettings.verticalAxis) != 0.0f)
            ? movementSettings.Acceleration()
            : movementSettings.Deceleration();
    // Keeps diagonals from being faster: (1, 0, 1) has length 1.41 and becomes about 0.71 on each
    // axis. Shorter input keeps its length.
    if (input.magnitude() > 1.0f) input = Normalized(input);
    // Eased in body space, so momentum turns with the body when the player looks round.
    NormalizedDesiredMovement = Towards(NormalizedDesiredMovement, input, rate * dt);
    NormalizedDesiredWorldMovement = body->TransformDirection(NormalizedDesiredMovement);
    DesiredMovement = NormalizedDesiredMovement * movementSettings.Speed();

    float target = 1.0f;
    float factorRate = movementSettings.Acceleration();
    // The first match wins: swimming overrides crouching, and crouching overrides sprinting. The
    // two slowing states ease in at the deceleration rate.
    if (IsSwimming()) {
        target = movementSettings.Swim().speedMultiplier;
        factorRate = movementSettings.Deceleration();
    } else if (IsCrouching()) {
        target = movementSettings.Crouch().speedMultiplier;
        factorRate = movementSettings.Deceleration();
    } else if (IsSprinting()) {
        target = movementSettings.Sprint().speedMultiplier;
    }
    CurrentSpeedMultiplier = Towards(CurrentSpeedMultiplier, target, factorRate * dt);

    float slopeTarget = movementSettings.slopeSpeedMultiplierCurve.Evaluate(0.0f);
    RaycastHit slope;
    // The ray of ObstacleAhead is level, so it meets ground that rises ahead but not ground that
    // falls away; going downhill keeps the flat value.
    if (SlopeProbe(slope) && ObstacleAhead()) {
        float angle = std::clamp(Vector3::Angle(Vector3::up, slope.normal()), 0.0f, 90.0f);
        float limit = SlopeLimit();
        // An angle of 22.5 under a limit of 45 reads the curve at 0.5. The check avoids dividing
        // by a limit of 0.
        float steepness = limit == 0.0f ? 0.0f : Mathf::Clamp01(angle / limit);
        slopeTarget = movementSettings.slopeSpeedMultiplierCurve.Evaluate(steepness);
    }
    CurrentSlopeSpeedMultiplier =
        Towards(CurrentSlopeSpeedMultiplier, slopeTarget, movementSettings.Acceleration() * dt);

    DesiredMovement *= CurrentSpeedMultiplier * CurrentSlopeSpeedMultiplier;
    DesiredWorldMovement = body->TransformDirection(DesiredMovement);
    // On the ground the velocity is rebuilt from input each step; only the air branch carries the
    // old velocity on.
    FinalMovement = DesiredWorldMovement;
    if (ForceBuffer != Vector3::zero || ImpulseBuffer != Vector3::zero) FinalMovement += ForceBuffer + ImpulseBuffer;
    // Presses the body onto slopes and steps so that it doesn't hop off them. The 10 is a speed:
    // at a dt of 0.02 it moves 0.2 down. A jump must be left out, since the pull would eat into
    // its power.
    if (!IsJumping() && KinematicMovement == Vector3::zero && StepProbe()) {
        IsStepOffsetting = true;
        FinalMovement += Vector3::down * 10.0f;
    }
    if (IsJumping()) FinalMovement += Vector3::up * movementSettings.Jump().power;
}

void Player::AirborneMovement(float dt) {
    Engine::Transform* body = transform();
    // Turns the real planar velocity back into the input scale, so that on landing
    // GroundedMovement eases on from the actual speed. A planar speed of 3 with Speed() 4 and a
    // multiplier of 1.5 gives 0.5.
    float divisor = movementSettings.Speed() * CurrentSpeedMultiplier;
    // A game speed or a speed setting of 0 would divide by zero and poison the position.
    NormalizedDesiredMovement =
        divisor > 1e-5f ? body->InverseTransformDirection(PlanarVelocity()) / divisor : Vector3::zero;

    bool justAired = JustAired();
    FinalMovement = Velocity();
    // On leaving a moving body, its motion from the last step is added so the player keeps the
    // momentum.
    if (justAired) FinalMovement += OldKinematicMovement;
    Vector3 gravity = Physics::gravity();
    if (justAired && !IsJumping() && !Jumped && KinematicMovement == Vector3::zero &&
        OldKinematicMovement == Vector3::zero)
        FinalMovement.y = gravity.y * dt;  // walked off an edge: the pull onto the ground ends here

    if (movementSettings.allowMovement && movementSettings.airControl) {
        if (movementSettings.smartStrafing) {
            Vector3 wish =
                body->TransformDirection(Vector3(GetCurrentAxis("Horizontal"), 0, GetCurrentAxis("Vertical")));
            if (wish.magnitude() > 1.0f) wish = Normalized(wish);
            FinalMovement += AirAccelerate(wish, PlanarVelocity(), movementSettings.AirAccelerate()) * dt;
        }
        if (movementSettings.verticalStrafing)
            FinalMovement += body->TransformDirection(Vector3(0, 0, GetCurrentAxis("Vertical"))) *
                             movementSettings.strafingSpeed * dt;
        if (movementSettings.horizontalStrafing)
            FinalMovement += body->TransformDirection(Vector3(GetCurrentAxis("Horizontal"), 0, 0)) *
                             movementSettings.strafingSpeed * dt;
    }
    // A force acts over time and an impulse at once: at a dt of 0.02 a force of 10 adds 0.2 to the
    // velocity, an impulse of 10 adds 10.
    if (ForceBuffer != Vector3::zero || ImpulseBuffer != Vector3::zero)
        FinalMovement += ForceBuffer * dt + ImpulseBuffer;
    // The counterpart of the StepOffset() * dt that DoMovement pulls down while the body is
    // carried.
    if (OldIsGrounded && OldKinematicMovement != Vector3::zero && OldIsStepOffsetting)
        FinalMovement += Vector3::up * StepOffset() * dt;
    FinalMovement += gravity * dt;
}

void Player::DoMovement() {
    float dt = Engine::Time::deltaTime();
    Engine::Transform* body = transform();
    Engine::CharacterController* cc = Controller();
    // Must come before the branches: GroundedMovement and the carrying below both set it.
    IsStepOffsetting = false;
    if (IsGrounded())
        GroundedMovement(dt);
    else
        AirborneMovement(dt);

    SmoothHeights(dt);

    // Carrying shifts the position directly and stays out of FinalMovement. A jump skips it.
    if (KinematicMovement != Vector3::zero && !IsJumping()) {
        body->set_position(body->position() + KinematicMovement * dt);
        if (IsGrounded() && StepProbe()) {
            FinalMovement += Vector3::down * StepOffset() * dt;
            IsStepOffsetting = true;
        }
        // Converts radians to degrees. The turn goes into the target, so it reaches the view
        // through the smoothing in DoMouse.
        TargetLookAngles.x += KinematicAngles.y * 57.29578f * dt;
    }

    TotalVelocity = Velocity() + KinematicMovement;
    // Forces last one step; a lasting push has to be added again every frame.
    ForceBuffer = ImpulseBuffer = Vector3::zero;
    if (JustAired()) OnAired.Invoke();
    // OldVelocity still holds the previous step's value here, so listeners get the speed of the
    // fall. The Old fields must therefore be updated after the events.
    if (JustLanded()) OnLanded.Invoke(OldVelocity);

    BeforeFinalMovement.Invoke(FinalMovement);

    OldIsGrounded = IsGrounded();
    OldVelocity = Velocity();
    OldKinematicMovement = KinematicMovement;
    OldIsStepOffsetting = IsStepOffsetting;

    if (collisionSettings.continuousCollisionDetection) CollisionPasses(dt);

    // Cleared only now because CollisionPasses still reads KinematicMovement. Whatever carries the
    // body has to set it anew for each step.
    KinematicAngles = KinematicMovement = Vector3::zero;
    CollidingColliders.clear();
    ColliderHits.clear();

    // FinalMovement is a velocity; this is where it becomes a distance.
    if (cc) cc->Move(FinalMovement * dt);
    AfterFinalMovement.Invoke(FinalMovement);
}

void Player::CollisionPasses(float dt) {
    Engine::CharacterController* cc = Controller();
    if (!cc) return;
    Engine::Transform* body = transform();
    float fixedStep = Engine::Time::fixedDeltaTime();
    float sweep = fixedStep * dt * collisionSettings.ContinuousCollisionDetectionStrength();
    // Lengthens the carry sweep when a frame outlasts the physics step: 0.05 against 0.02 gives
    // 2.5. It never falls below 1, and a step of 0 gives 1.
    float ratio = fixedStep > 0 ? std::max(1.0f, dt / fixedStep) : 1.0f;
    // Each probing move is undone by the next, so only the hit reports remain.
    auto probe = [&](const Vector3& motion) {
        Vector3 before = body->position();
        cc->Move(motion);
        // Goes back by the distance really covered, which is shorter than motion if something
        // blocked it.
        cc->Move(before - body->position());
    };
    for (int pass = 0; pass < collisionSettings.ContinuousCollisionDetectionPasses(); ++pass) {
        for (const Vector3& v : continuousCollisionSweepVectors) probe(v * sweep);
        // Only a carry with a horizontal part is swept; a plain lift is not.
        if (KinematicMovement != Vector3::zero && (KinematicMovement.x != 0 || KinematicMovement.z != 0)) {
            Vector3 d = Normalized(KinematicMovement);
            float skin = SkinWidth();
            cc->Move(d * skin);
            cc->Move(KinematicMovement * ratio * sweep);
            cc->Move(-KinematicMovement * ratio * sweep);
            cc->Move(-d * skin);
        }
    }
}

}  // namespace Amble
