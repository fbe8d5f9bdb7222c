#pragma once
// Our own capsule sweep-and-slide over the physics world. The capsule stands upright; the
// object's position is its origin and center places the capsule (by default the feet are at the
// origin when center.y = height / 2). The capsule keeps skinWidth away from what it touches.
#include "engine/physics/Collider.h"

namespace Engine {

enum class CollisionFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags f) { return (flags & f) != CollisionFlags::None; }

class CharacterController : public Collider {
public:
    // Moves by motion, sliding along what it touches; OnControllerColliderHit reaches the
    // object's behaviours during the call for every collider touched. Does nothing (and returns
    // None) while the controller is disabled or its object inactive.
    CollisionFlags Move(const Vector3& motion);
    // Moves at speed (units per second, y ignored) for this frame's time, with gravity.
    // Returns isGrounded.
    bool SimpleMove(const Vector3& speed);

    bool isGrounded() const { return HasFlag(collisionFlags_, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return collisionFlags_; }
    // Displacement of the last Move divided by that frame's deltaTime.
    Vector3 velocity() const { return velocity_; }

    float height() const { return height_; }
    void set_height(float h);
    float radius() const { return radius_; }
    void set_radius(float r);
    Vector3 center() const { return center_; }
    void set_center(const Vector3& c);
    float skinWidth() const { return skinWidth_; }
    void set_skinWidth(float w);
    float slopeLimit() const { return slopeLimit_; }
    void set_slopeLimit(float degrees);
    float stepOffset() const { return stepOffset_; }
    void set_stepOffset(float s);
    float minMoveDistance() const { return minMoveDistance_; }
    void set_minMoveDistance(float d);
    bool enableOverlapRecovery() const { return enableOverlapRecovery_; }
    void set_enableOverlapRecovery(bool v) { enableOverlapRecovery_ = v; }
    // Whether other bodies, triggers and queries see this controller.
    bool detectCollisions() const { return detectCollisions_; }
    void set_detectCollisions(bool v);

    Vector3 ClosestPoint(const Vector3& position) const override;
    void AppendTriangles(std::vector<Vector3>& worldVertices, std::vector<int>& indices) const override;
    ColliderShape Shape() const override;
    void Fields(FieldVisitor& f) override;

    // World-space capsule: centres of the two cap spheres and the radius (skin not included).
    struct Capsule {
        Vector3 bottom;
        Vector3 top;
        float radius = 0.0f;
    };
    Capsule WorldCapsule() const;
    Capsule CapsuleAt(const Vector3& position) const;

protected:
    bool JoinsWorld() const override { return detectCollisions_; }

private:
    friend class ControllerMover;

    float height_ = 2.0f;
    float radius_ = 0.5f;
    Vector3 center_{0.0f, 0.0f, 0.0f};
    float skinWidth_ = 0.08f;
    float slopeLimit_ = 45.0f;
    float stepOffset_ = 0.3f;
    float minMoveDistance_ = 0.001f;
    bool enableOverlapRecovery_ = true;
    bool detectCollisions_ = true;

    CollisionFlags collisionFlags_ = CollisionFlags::None;
    Vector3 velocity_;
    float simpleMoveFall_ = 0.0f;
};

}  // namespace Engine
