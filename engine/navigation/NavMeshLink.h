#pragma once
// An off-mesh connection between two points, given as offsets from the link object's position
// (its rotation is not applied). While enabled on an active object it is part of the mesh.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Engine {

class NavigationWorld;

class NavMeshLink : public Behaviour {
public:
    Vector3 startPoint() const { return startPoint_; }
    void set_startPoint(const Vector3& p);
    Vector3 endPoint() const { return endPoint_; }
    void set_endPoint(const Vector3& p);
    float width() const { return width_; }
    void set_width(float w);
    int area() const { return area_; }
    void set_area(int a);
    bool bidirectional() const { return bidirectional_; }
    void set_bidirectional(bool b);
    // Below 0: the area's cost applies; otherwise this cost per metre replaces it.
    float costModifier() const { return costModifier_; }
    void set_costModifier(float c);

    // World ends: the object's position plus the offsets.
    Vector3 worldStart() const;
    Vector3 worldEnd() const;

    void Fields(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Changed();
    Vector3 startPoint_{0.0f, 0.0f, -2.5f};
    Vector3 endPoint_{0.0f, 0.0f, 2.5f};
    float width_ = 0.0f;
    int area_ = 0;
    bool bidirectional_ = true;
    float costModifier_ = -1.0f;
    NavigationWorld* world_ = nullptr;
};

}  // namespace Engine
