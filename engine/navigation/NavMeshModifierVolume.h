#pragma once
// A box (in its object's space) whose walkable surface gets an area when the mesh is built,
// e.g. stairs as area "Stairs". Area 1 ("Not Walkable") cuts the surface out.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Engine {

class NavMeshModifierVolume : public Behaviour {
public:
    Vector3 size() const { return size_; }
    void set_size(const Vector3& s) { size_ = s; }
    Vector3 center() const { return center_; }
    void set_center(const Vector3& c) { center_ = c; }
    int area() const { return area_; }
    void set_area(int a) { area_ = a; }

    void Fields(FieldVisitor& f) override;

private:
    Vector3 size_{4.0f, 3.0f, 4.0f};
    Vector3 center_{0.0f, 1.0f, 0.0f};
    int area_ = 0;
};

}  // namespace Engine
