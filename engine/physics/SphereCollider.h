/*
 * Stores a sphere's centre and radius in local space and overrides the collider's shape, triangle,
 * closest-point and field methods; changes must go through the setters, which also announce the
 * new shape.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void set_center(const Vector3& c);
    float radius() const { return radius_; }
    void set_radius(float r);

    Vector3 ClosestPoint(const Vector3& position) const override;
    void AppendTriangles(std::vector<Vector3>& worldVertices, std::vector<int>& indices) const override;
    ColliderShape Shape() const override;
    void Fields(FieldVisitor& f) override;

private:
    Vector3 center_{0.0f, 0.0f, 0.0f};
    float radius_ = 0.5f;
};

}  // namespace Engine
