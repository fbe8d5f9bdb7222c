#pragma once
// The contact report of OnCollisionEnter/Exit: the other side, its contact points and velocities.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Collider;
class Rigidbody;
class Transform;
class GameObject;

class ContactPoint {
public:
    ContactPoint() = default;
    ContactPoint(const Vector3& point, const Vector3& normal, float separation, Collider* thisCollider,
                 Collider* otherCollider);
    Vector3 point() const { return point_; }
    // Points away from the other collider, towards this one.
    Vector3 normal() const { return normal_; }
    // Negative while penetrating.
    float separation() const { return separation_; }
    Collider* thisCollider() const { return this_.get(); }
    Collider* otherCollider() const { return other_.get(); }

private:
    Vector3 point_;
    Vector3 normal_;
    float separation_ = 0.0f;
    Ref<Collider> this_;
    Ref<Collider> other_;
};

class Collision {
public:
    Collision() = default;
    // other is the collider on the other side of the contact.
    explicit Collision(Collider* other);

    Collider* collider() const { return collider_.get(); }
    Rigidbody* rigidbody() const { return rigidbody_.get(); }
    // The other collider's object.
    GameObject* gameObject() const;
    // The other body's transform when there is a body, else the other collider's.
    Transform* transform() const;

    const std::vector<ContactPoint>& contacts() const { return contacts_; }
    int contactCount() const { return static_cast<int>(contacts_.size()); }
    ContactPoint GetContact(int index) const;
    // The other side's velocity minus this side's, at the start of the step.
    Vector3 relativeVelocity() const { return relativeVelocity_; }
    // Total impulse the solver applied over the contacts.
    Vector3 impulse() const { return impulse_; }

    void AddContact(const ContactPoint& c) { contacts_.push_back(c); }
    void set_relativeVelocity(const Vector3& v) { relativeVelocity_ = v; }
    void set_impulse(const Vector3& v) { impulse_ = v; }

private:
    Ref<Collider> collider_;
    Ref<Rigidbody> rigidbody_;
    std::vector<ContactPoint> contacts_;
    Vector3 relativeVelocity_;
    Vector3 impulse_;
};

}  // namespace Engine
