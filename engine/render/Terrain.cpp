/*
 * Answers height queries in world coordinates by passing them to the terrain data as fractions of
 * its size, and stores the data as an asset path.
 */
#include "engine/render/Terrain.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/AssetField.h"

namespace Engine {

ENGINE_REGISTER(Terrain, "Engine.Terrain").Base("Engine.Behaviour");

float Terrain::SampleHeight(const Vector3& world) const {
    if (!data_) return 0.0f;
    Vector3 local = world - transform()->position();
    Vector3 size = data_->size();
    // At x = 100 with size 200, world x 150 gives 0.25. The zero checks avoid dividing by zero.
    float fx = size.x != 0 ? local.x / size.x : 0.0f, fz = size.z != 0 ? local.z / size.z : 0.0f;
    return data_->GetInterpolatedHeight(fx, fz);
}

void Terrain::Fields(FieldVisitor& f) {
    Behaviour::Fields(f);
    detail::VisitRenderAsset<TerrainData>(
        f, "terrainData", data_, [](const TerrainData& d) { return d.path(); },
        [](const std::string& p) { return Resources::Load<TerrainData>(p); });
}

}  // namespace Engine
