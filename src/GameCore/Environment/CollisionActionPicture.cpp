/*
 * Holds a picture still through its Rigidbody and lets it drop when the isDone cell delivers true.
 * Start looks up the body, freezes it and only then binds OnDone, which undoes the freeze and may
 * add a CollisionsWithPlayerBreaker; OnDestroy ends the binding.
 */
#include "GameCore/Environment/CollisionActionPicture.h"

#include "GameCore/Environment/CollisionsWithPlayerBreaker.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace GameCore::Environment {

ENGINE_REGISTER(CollisionActionPicture, "GameCore.Environment.CollisionActionPicture").Base("Engine.Behaviour");

void CollisionActionPicture::Fields(Engine::FieldVisitor& f) {
    f("isDone", isDone);
    f("triggerCollider", triggerCollider);
    f("turnCollisionsOff", turnCollisionsOff);
}

void CollisionActionPicture::Start() {
    mRigidbody = gameObject()->GetComponent<Engine::Rigidbody>();
    // Comes before Bind, so that a true delivered during binding would not be undone by this
    // freeze.
    SetGravity(false);
    if (!isDone) {
        Engine::Debug::LogError("CollisionActionPicture on '" + gameObject()->name() + "': no isDone");
        return;
    }
    binding_ = isDone->Cell.Bind(Tidepool::Callback<bool>(this, &CollisionActionPicture::OnDone));
}

void CollisionActionPicture::OnDestroy() { binding_.Dispose(); }

void CollisionActionPicture::SetGravity(bool state) {
    // A picture without a Rigidbody skips this; OnDone still does the rest.
    if (!mRigidbody) return;
    mRigidbody->set_useGravity(state);
    mRigidbody->set_isKinematic(!state);
}

void CollisionActionPicture::OnDone(bool value) {
    if (!value) return;
    SetGravity(true);
    // The check keeps a repeated true from adding a second breaker.
    if (turnCollisionsOff && !gameObject()->GetComponent<CollisionsWithPlayerBreaker>())
        gameObject()->AddComponent<CollisionsWithPlayerBreaker>();
    if (triggerCollider) triggerCollider->set_enabled(false);
}

}  // namespace GameCore::Environment
