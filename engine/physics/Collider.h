#pragma once
// Base of every collider. Colliders join the physics world while enabled on an active object
// and follow their transform at once: queries and moves see a pose written in the same frame.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace Engine {

class PhysicsWorld;
class Rigidbody;
class RaycastHit;
struct ColliderEntry;

// A collider's geometry in its transform's local space, before scaling. The physics world builds
// its shapes from this.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh, Terrain };
    Kind kind = Kind::Box;
    Vector3 center;
    Vector3 size;          // box: full size; terrain: width, height scale, length
    float radius = 0.0f;   // sphere, capsule
    float height = 0.0f;   // capsule: full height, caps included
    int direction = 1;     // capsule axis: 0 X, 1 Y, 2 Z
    const std::vector<Vector3>* vertices = nullptr;  // mesh
    const std::vector<int>* triangles = nullptr;     // mesh: three indices a triangle
    const std::vector<float>* heights = nullptr;     // terrain: samples, row by row along Z
    int samplesX = 0;                                // terrain
    int samplesZ = 0;
};

class Collider : public Behaviour {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void set_isTrigger(bool value);

    // World-space box around the collider; empty while it is disabled or inactive.
    Bounds bounds() const;
    // The nearest body on this object or a parent, or none.
    Rigidbody* attachedRigidbody() const;
    // The point of the collider nearest to position (position itself when inside).
    virtual Vector3 ClosestPoint(const Vector3& position) const;
    // A ray test against this collider only.
    bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const;

    // The collider's surface as world-space triangles, appended (for the navigation mesh).
    virtual void AppendTriangles(std::vector<Vector3>& worldVertices, std::vector<int>& indices) const = 0;

    virtual ColliderShape Shape() const = 0;

    void Fields(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The world's record of this collider while it takes part (engine use).
    ColliderEntry* physicsEntry() const { return entry_; }

protected:
    // Geometry fields changed: the world rebuilds the shape before its next use.
    void ShapeChanged();
    // Whether the collider takes part in the world while enabled (the controller may opt out).
    virtual bool JoinsWorld() const { return true; }
    void JoinWorld();
    void LeaveWorld();
    // A closed convex surface for AppendTriangles: a capsule between local points a and b
    // (a sphere when they meet), through the local-to-world matrix.
    static void AppendCapsule(const Matrix4x4& toWorld, const Vector3& a, const Vector3& b, float radius,
                              std::vector<Vector3>& worldVertices, std::vector<int>& indices);
    // World matrix of the collider's local space.
    Matrix4x4 LocalToWorld() const;

private:
    friend class PhysicsWorld;
    bool isTrigger_ = false;
    PhysicsWorld* world_ = nullptr;
    ColliderEntry* entry_ = nullptr;
};

}  // namespace Engine
