/*
 * Sways the camera while walking and tips it on landing. AfterUpdate first works out a speed
 * fraction and a ground fade, shifts the view by both, and only then advances the curve time; the
 * landing pitch follows as a separate step. The fade, curve time and landing values carry over
 * from one call to the next.
 */
#include "Amble/BobModule.h"

#include <algorithm>

#include "Amble/Player.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

namespace Amble {

ENGINE_REGISTER(BobModule, "Amble.BobModule").Base("Amble.PlayerModule");

// Both curves start flat at 0, so there is no sway until other keys are set or loaded.
BobModule::BobModule()
    : BobX({Engine::Keyframe(0, 0, 0, 0), Engine::Keyframe(1, 0, 0, 0)}),
      BobY({Engine::Keyframe(0, 0, 0, 0), Engine::Keyframe(1, 0, 0, 0)}) {}

void BobModule::Fields(Engine::FieldVisitor& f) {
    PlayerModule::Fields(f);
    f("BobAmplitude", BobAmplitude);
    f("BobSpeed", BobSpeed);
    f("BobX", BobX);
    f("BobY", BobY);
    f("LandingBobAmplitude", LandingBobAmplitude);
    f("LandingBobSpeed", LandingBobSpeed);
    f("LandingBobLerpSpeed", LandingBobLerpSpeed);
}

void BobModule::AfterUpdate() {
    Amble::Player* p = Player();
    Engine::Camera* cam = Camera();
    if (!p || !cam) return;
    float dt = Engine::Time::deltaTime();
    Engine::Transform* view = cam->transform();

    float divisor = p->Movement().Speed() * p->Movement().Sprint().speedMultiplier;
    // Sprint speed is the full scale: with speed 4, multiplier 1.5 and planar velocity 3 the
    // fraction is 3 / 6 = 0.5. A zero divisor gives 0 instead of a division by zero.
    normalizedSpeed = divisor != 0 ? Engine::Mathf::Clamp01(p->PlanarVelocity().magnitude() / divisor) : 0.0f;
    // Closes part of the gap to 1 (grounded) or 0 (airborne), a fifth of it at dt 0.02; the clamp
    // prevents overshoot on frames longer than 0.1 s.
    bobGlobalMult += ((p->IsGrounded() ? 1.0f : 0.0f) - bobGlobalMult) * Engine::Mathf::Clamp01(dt * 10.0f);
    Engine::Vector3 offset(BobX.Evaluate(bobTime) * BobAmplitude * bobGlobalMult,
                           BobY.Evaluate(bobTime) * BobAmplitude * bobGlobalMult, 0);
    view->Translate(offset * normalizedSpeed, Engine::Transform::Space::Self);
    // Speed scales the pace as well as the size of the sway, and standing still freezes the phase.
    bobTime += dt * normalizedSpeed * BobSpeed;

    if (p->JustLanded() && p->OldVelocity.magnitude() > 1.0f) targetLandingBobY = LandingBobAmplitude;
    // The pitch chases a target that itself drains to 0, which rounds off the kick. With amplitude
    // 5 and speed 2 the target loses 10 degrees per second and is gone after 0.5 s.
    curLandingBobY += (targetLandingBobY - curLandingBobY) * Engine::Mathf::Clamp01(LandingBobLerpSpeed * dt);
    if (targetLandingBobY > 0)
        targetLandingBobY = std::max(0.0f, targetLandingBobY - LandingBobSpeed * LandingBobAmplitude * dt);
    Engine::Vector3 e = view->localEulerAngles();
    view->set_localEulerAngles(Engine::Vector3(e.x + curLandingBobY, e.y, e.z));
}

}  // namespace Amble
