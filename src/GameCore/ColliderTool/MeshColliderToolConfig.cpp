/*
 * Loads the tool's configuration on demand and shares one instance, and removes single anchors by
 * exact coordinates.
 */
#include "GameCore/ColliderTool/MeshColliderToolConfig.h"

#include "PluginsRoot/Utils/AssetUtility.h"

namespace GameCore::ColliderTool {

void Area::RemoveAnchor(const Engine::Vector2& point) {
    for (auto it = anchors.begin(); it != anchors.end(); ++it)
        if (it->x == point.x && it->y == point.y) {
            // The erase invalidates the iterator, so the method returns at once.
            anchors.erase(it);
            return;
        }
}

MeshColliderToolConfig* MeshColliderToolConfig::Get() {
    if (_instance) return _instance.get();
    _instance = Engine::Resources::Load<MeshColliderToolConfig>(kResourcePath);
    // If this yields nothing either, _instance stays empty and the next call tries again.
    if (!_instance) _instance = PluginsRoot::Utils::AssetUtility::CreateAsset<MeshColliderToolConfig>(PluginsConfigFullPath);
    return _instance.get();
}

void MeshColliderToolConfig::Save() { PluginsRoot::Utils::AssetUtility::SaveAssets(); }

}  // namespace GameCore::ColliderTool
