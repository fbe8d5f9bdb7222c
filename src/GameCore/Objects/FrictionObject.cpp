/*
 * Counts contacts through the collision callbacks and damps the body's velocity in FixedUpdate
 * once the count reaches the threshold.
 */
#include "GameCore/Objects/FrictionObject.h"

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"

namespace GameCore {

ENGINE_REGISTER(FrictionObject, "GameCore.FrictionObject").Base("Engine.Behaviour");

void FrictionObject::Fields(Engine::FieldVisitor& f) {
    f("_countCollisiosActiveFriction", _countCollisiosActiveFriction);
    f("_frictionPercent", _frictionPercent);
    f("_rb", _rb);
}

void FrictionObject::Awake() {
    if (!_rb) _rb.Reset(GetComponent<Engine::Rigidbody>());
}

void FrictionObject::OnEnable() { _collisionCount = 0; }

void FrictionObject::OnCollisionEnter(const Engine::Collision&) { ++_collisionCount; }

void FrictionObject::OnCollisionExit(const Engine::Collision&) { --_collisionCount; }

void FrictionObject::FixedUpdate() {
    Engine::Rigidbody* rb = _rb.get();
    // A threshold of 0 damps without any contact as well.
    if (!rb || _collisionCount < _countCollisiosActiveFriction) return;
    Engine::Vector3 v = rb->velocity();
    // At the default 0.05 a speed of 1 falls to 0.95, then 0.9025, and takes about 90 steps to
    // reach 0.01. Scaling alone would only creep towards zero, hence the cut-off.
    rb->set_velocity(v.magnitude() > kStopSpeed ? v * (1 - _frictionPercent) : Engine::Vector3::zero);
}

}  // namespace GameCore
