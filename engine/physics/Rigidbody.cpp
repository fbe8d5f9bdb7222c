/*
 * Holds a body's settings and passes its motion requests to the physics world it belongs to. Most
 * setters check a value, store it and call Changed(), which notifies the world if there is one.
 * Velocities live in the world while the body is in one, in the stored fields otherwise, and in
 * separate fields for a kinematic body. Forces and moves are not applied here but gathered in
 * pending_ for the next step. OnEnable joins the current world, and OnDisable or the destructor
 * leaves it. world_ is only read here; setting it is left to PhysicsWorld, a friend of the class.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

ENGINE_REGISTER(Rigidbody, "Engine.Rigidbody")
    .Base("Engine.Behaviour")
    .Op("Sleep", &Rigidbody::Sleep)
    .Op("WakeUp", &Rigidbody::WakeUp);

namespace {
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    if (world_) world_->RemoveBody(this);
}

void Rigidbody::Changed() {
    if (world_) world_->BodyChanged(this);
}

void Rigidbody::set_isKinematic(bool v) {
    if (isKinematic_ == v) return;
    isKinematic_ = v;
    Changed();
}

void Rigidbody::set_useGravity(bool v) {
    if (useGravity_ == v) return;
    useGravity_ = v;
    Changed();
}

void Rigidbody::set_constraints(RigidbodyConstraints c) {
    constraints_ = c;
    Changed();
}

void Rigidbody::set_mass(float m) {
    // The negated test also catches NaN, for which every comparison is false; infinity needs
    // isfinite. A rejected value leaves the old mass in place.
    if (!(m > 0) || !std::isfinite(m)) {
        Debug::LogError("Rigidbody on '" + name() + "': mass must be a positive number");
        return;
    }
    mass_ = m;
    Changed();
}

void Rigidbody::set_drag(float d) {
    // Zero is allowed here, unlike for mass. Negative, NaN and infinite values are dropped without
    // a message.
    if (!(d >= 0) || !std::isfinite(d)) return;
    drag_ = d;
    Changed();
}

void Rigidbody::set_angularDrag(float d) {
    if (!(d >= 0) || !std::isfinite(d)) return;
    angularDrag_ = d;
    Changed();
}

Vector3 Rigidbody::velocity() const {
    if (isKinematic_) return kinematicVelocity_;
    return world_ ? world_->BodyVelocity(this) : storedVelocity_;
}

void Rigidbody::set_velocity(const Vector3& v) {
    if (isKinematic_ || !Finite(v)) return;  // a kinematic body reports the motion it makes
    // The world takes both velocities in one call, so the current angular velocity is handed back
    // to keep it unchanged.
    if (world_) world_->SetBodyVelocity(this, v, angularVelocity());
    else storedVelocity_ = v;
}

Vector3 Rigidbody::angularVelocity() const {
    if (isKinematic_) return kinematicAngularVelocity_;
    return world_ ? world_->BodyAngularVelocity(this) : storedAngularVelocity_;
}

void Rigidbody::set_angularVelocity(const Vector3& w) {
    if (isKinematic_ || !Finite(w)) return;
    if (world_) world_->SetBodyVelocity(this, velocity(), w);
    else storedAngularVelocity_ = w;
}

Vector3 Rigidbody::position() const { return transform()->position(); }
Quaternion Rigidbody::rotation() const { return transform()->rotation(); }

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    // Linear velocity plus spin times arm, measured from the transform's position. A body turning
    // at (0, 2, 0) gives a point one unit along +X an extra (0, 0, -2).
    return velocity() + Vector3::Cross(angularVelocity(), worldPoint - position());
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (isKinematic_ || !Finite(force)) return;
    switch (mode) {
        case ForceMode::Force: pending_.force += force; break;
        // Multiplying by mass turns an acceleration into a force, so one sum serves both modes: 3
        // on a mass of 2 adds 6. The mass at the time of the call counts, not a later one.
        case ForceMode::Acceleration: pending_.force += force * mass_; break;
        case ForceMode::Impulse: pending_.impulse += force; break;
        case ForceMode::VelocityChange: pending_.impulse += force * mass_; break;
    }
    pending_.any = true;
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    // AddForce makes its own checks, but returning there would not stop the torque below from
    // being added.
    if (isKinematic_ || !Finite(force) || !Finite(position)) return;
    AddForce(force, mode);
    Vector3 arm = position - this->position();
    bool atOnce = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
    // The torque needs the same mass scaling that AddForce gave the force. With mass 2, a
    // VelocityChange of (0, 0, 3) at arm (1, 0, 0) becomes (0, 0, 6) and adds (0, -6, 0) to
    // angularImpulse.
    float scale = (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) ? mass_ : 1.0f;
    Vector3 torque = Vector3::Cross(arm, force * scale);
    if (atOnce) pending_.angularImpulse += torque;
    else pending_.torque += torque;
}

void Rigidbody::MovePosition(const Vector3& position) {
    if (!Finite(position)) return;
    // A second call before the step replaces the first target, whereas forces add up.
    pending_.position = position;
    pending_.hasPosition = true;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    pending_.rotation = rotation.normalized();
    pending_.hasRotation = true;
}

void Rigidbody::Sleep() {
    if (world_) world_->SetBodySleeping(this, true);
}

void Rigidbody::WakeUp() {
    if (world_) world_->SetBodySleeping(this, false);
}

bool Rigidbody::IsSleeping() const { return world_ && world_->BodySleeping(this); }

void Rigidbody::Fields(FieldVisitor& f) {
    f("mass", mass_);
    f("drag", drag_);
    f("angularDrag", angularDrag_);
    f("useGravity", useGravity_);
    f("isKinematic", isKinematic_);
    f("constraints", constraints_);
    // Reading writes the fields directly and skips the setters, so the mass is checked again, with
    // 1 as the fallback. One Changed() at the end covers all the fields.
    if (f.IsReading()) {
        if (!(mass_ > 0) || !std::isfinite(mass_)) {
            f.Error("mass", "mass must be a positive number");
            mass_ = 1.0f;
        }
        Changed();
    }
}

void Rigidbody::OnEnable() {
    if (world_) return;
    // Without a current world the body stays outside, and its velocities remain in the stored
    // fields.
    if (auto* w = PhysicsWorld::Current()) w->AddBody(this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->RemoveBody(this);
}

}  // namespace Engine
