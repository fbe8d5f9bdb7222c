/*
 * Moves a rigid body with a sine-shaped velocity and turns it steadily, adding each physics step's
 * share to its current pose. Start fetches the body and the reference time; without a body nothing
 * moves.
 */
#include "Amble/Platform.h"

#include <cmath>

#include "engine/core/EngineFields.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"

namespace Amble {

ENGINE_REGISTER(Platform, "Amble.Platform").Base("Engine.Behaviour");

void Platform::Fields(Engine::FieldVisitor& f) {
    f("Movement", Movement);
    f("Frequency", Frequency);
    f("Rotation", Rotation);
}

void Platform::Start() {
    body_.Reset(GetComponent<Engine::Rigidbody>());
    startTime_ = Engine::Time::time();
}

void Platform::FixedUpdate() {
    Engine::Rigidbody* body = body_.get();
    if (!body) return;
    float dt = Engine::Time::deltaTime();
    float t = Engine::Time::time() - startTime_;
    // At a Frequency of 1 the sine is positive for one second and negative for the next, so the
    // body goes out and comes back.
    float s = std::sin(t * Frequency * 3.14159265f);
    body->MovePosition(body->position() + Movement * (s * dt * Frequency * 1.4142135f));
    body->MoveRotation(Engine::Quaternion::Euler(body->rotation().eulerAngles() + Rotation * dt));
}

}  // namespace Amble
