#pragma once
// A height field over the object's local XZ plane: samplesX × samplesZ heights in [0, 1], row by
// row along Z, spread over size.x × size.z and scaled by size.y. The object's scale is not applied.
#include "engine/physics/Collider.h"

namespace Engine {

class TerrainCollider : public Collider {
public:
    int samplesX() const { return samplesX_; }
    int samplesZ() const { return samplesZ_; }
    const std::vector<float>& heights() const { return heights_; }
    Vector3 size() const { return size_; }
    void SetHeights(int samplesX, int samplesZ, std::vector<float> heights, const Vector3& size);
    // Empty when the data are consistent, else what is wrong.
    std::string Validate() const;

    void AppendTriangles(std::vector<Vector3>& worldVertices, std::vector<int>& indices) const override;
    ColliderShape Shape() const override;
    void Fields(FieldVisitor& f) override;

private:
    int samplesX_ = 0;
    int samplesZ_ = 0;
    std::vector<float> heights_;
    Vector3 size_{1.0f, 1.0f, 1.0f};
};

}  // namespace Engine
