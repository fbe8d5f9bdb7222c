/*
 * A capsule collider with its measures in local space; the setters also call ShapeChanged, and the
 * defaults make an upright capsule.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

class CapsuleCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void set_center(const Vector3& c);
    float radius() const { return radius_; }
    void set_radius(float r);
    // Full height, caps included.
    float height() const { return height_; }
    void set_height(float h);
    // Axis: 0 X, 1 Y, 2 Z.
    int direction() const { return direction_; }
    // Values outside the range are clamped, so 7 becomes 2.
    void set_direction(int d);

    Vector3 ClosestPoint(const Vector3& position) const override;
    void AppendTriangles(std::vector<Vector3>& worldVertices, std::vector<int>& indices) const override;
    ColliderShape Shape() const override;
    void Fields(FieldVisitor& f) override;

private:
    Vector3 center_{0.0f, 0.0f, 0.0f};
    float radius_ = 0.5f;
    // With the default radius, the straight part between the caps is 1 long.
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace Engine
