#pragma once
// What a ray or sphere cast hit. The object handles read absent once their targets are destroyed.
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Collider;
class Rigidbody;
class Transform;
class GameObject;

class RaycastHit {
public:
    Vector3 point() const { return point_; }
    void set_point(const Vector3& p) { point_ = p; }
    Vector3 normal() const { return normal_; }
    void set_normal(const Vector3& n) { normal_ = n; }
    float distance() const { return distance_; }
    void set_distance(float d) { distance_ = d; }
    // The hit triangle of a mesh collider, counted over the sub-meshes in order (-1 otherwise).
    int triangleIndex() const { return triangleIndex_; }
    void set_triangleIndex(int i) { triangleIndex_ = i; }
    // Barycentric weights of the hit point in that triangle (zero otherwise).
    Vector3 barycentricCoordinate() const { return barycentric_; }
    void set_barycentricCoordinate(const Vector3& b) { barycentric_ = b; }

    Collider* collider() const { return collider_.get(); }
    void set_collider(Collider* c);
    // The collider's attached body, or none.
    Rigidbody* rigidbody() const { return rigidbody_.get(); }
    // The body's transform when there is a body, else the collider's.
    Transform* transform() const;
    GameObject* gameObject() const;

private:
    Vector3 point_;
    Vector3 normal_;
    Vector3 barycentric_;
    float distance_ = 0.0f;
    int triangleIndex_ = -1;
    Ref<Collider> collider_;
    Ref<Rigidbody> rigidbody_;
};

}  // namespace Engine
