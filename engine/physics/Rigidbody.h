#pragma once
// A body moved by the physics step (or, when kinematic, by code) carrying the colliders of its
// object and children. A kinematic body reports as velocity the motion it made over the last
// step, however it was moved.
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace Engine {

class PhysicsWorld;
struct BodyEntry;

enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}

class Rigidbody : public Behaviour {
public:
    Rigidbody();
    ~Rigidbody() override;

    bool isKinematic() const { return isKinematic_; }
    void set_isKinematic(bool v);
    bool useGravity() const { return useGravity_; }
    void set_useGravity(bool v);
    RigidbodyConstraints constraints() const { return constraints_; }
    void set_constraints(RigidbodyConstraints c);
    float mass() const { return mass_; }
    void set_mass(float m);
    float drag() const { return drag_; }
    void set_drag(float d);
    float angularDrag() const { return angularDrag_; }
    void set_angularDrag(float d);

    // World-space, units per second; angular in radians per second about a world axis.
    Vector3 velocity() const;
    void set_velocity(const Vector3& v);
    Vector3 angularVelocity() const;
    void set_angularVelocity(const Vector3& w);
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;
    Vector3 position() const;
    Quaternion rotation() const;

    // Summed until the next step: Force and Acceleration act over the step, Impulse and
    // VelocityChange at once.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    // The body reaches these at the next step (kinematic bodies report the motion as velocity).
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void Fields(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;

    // Engine use: the world's record and the values it keeps between steps.
    BodyEntry* physicsEntry() const { return entry_; }
    struct Pending {
        Vector3 force, torque, impulse, angularImpulse;
        bool hasPosition = false, hasRotation = false;
        Vector3 position;
        Quaternion rotation;
        bool any = false;
    };
    Pending& pending() { return pending_; }
    void SetKinematicMotion(const Vector3& v, const Vector3& w) {
        kinematicVelocity_ = v;
        kinematicAngularVelocity_ = w;
    }

private:
    friend class PhysicsWorld;
    void Changed();

    bool isKinematic_ = false;
    bool useGravity_ = true;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;

    Vector3 storedVelocity_;          // while not in a world
    Vector3 storedAngularVelocity_;
    Vector3 kinematicVelocity_;
    Vector3 kinematicAngularVelocity_;
    Pending pending_;
    PhysicsWorld* world_ = nullptr;
    BodyEntry* entry_ = nullptr;
};

}  // namespace Engine
