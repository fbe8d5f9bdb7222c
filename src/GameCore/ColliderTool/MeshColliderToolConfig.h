#pragma once
// The stored areas of the collider tool, a record loaded by name. The running game never saves
// it: the authoring helpers it falls back on create and save nothing here.
#include <memory>
#include <vector>

#include "GameCore/ColliderTool/Area.h"
#include "engine/core/Asset.h"

namespace GameCore::ColliderTool {

class MeshColliderToolConfig : public Engine::Asset {
public:
    static constexpr const char* PluginsConfigAssetName = "MeshColliderToolConfig";
    static constexpr const char* PluginsConfigAssetExtension = ".asset";
    static constexpr const char* PluginsConfigFullPath = "MeshColliderToolConfig.asset";
    // Where the record lives under the assets root.
    static constexpr const char* kResourcePath = "config/MeshColliderToolConfig.json";

    std::vector<Area> Areas;

    // The loaded configuration; loads it on first use. None when it cannot be had.
    static MeshColliderToolConfig* Get();
    static void Save();

    void Fields(Engine::FieldVisitor& f) override { f("Areas", Areas); }

    static inline std::shared_ptr<MeshColliderToolConfig> _instance;
};

}  // namespace GameCore::ColliderTool
