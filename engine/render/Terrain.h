#pragma once
// A terrain placed at its transform's position (the origin corner; it extends along +X and +Z).
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/TerrainData.h"

namespace Engine {

class Terrain : public Behaviour {
public:
    std::shared_ptr<TerrainData> terrainData() const { return data_; }
    void set_terrainData(std::shared_ptr<TerrainData> d) { data_ = std::move(d); }
    // Height of the surface above the terrain's origin at a world point's X and Z; 0 without data.
    float SampleHeight(const Vector3& worldPosition) const;
    void Fields(FieldVisitor& f) override;

private:
    std::shared_ptr<TerrainData> data_;
};

}  // namespace Engine
