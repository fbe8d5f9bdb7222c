/*
 * A box collider whose centre and full edge lengths are in local space; change them through the
 * setters, which also call ShapeChanged, and expect a unit cube by default.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void set_center(const Vector3& c);
    Vector3 size() const { return size_; }
    void set_size(const Vector3& s);

    Vector3 ClosestPoint(const Vector3& position) const override;
    void AppendTriangles(std::vector<Vector3>& worldVertices, std::vector<int>& indices) const override;
    ColliderShape Shape() const override;
    void Fields(FieldVisitor& f) override;

private:
    Vector3 center_{0.0f, 0.0f, 0.0f};
    Vector3 size_{1.0f, 1.0f, 1.0f};
};

}  // namespace Engine
