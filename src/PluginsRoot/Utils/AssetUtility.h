#pragma once
#include <memory>
#include <string>

namespace PluginsRoot::Utils {

// Authoring-tool helpers; in the running game they create and save nothing.
class AssetUtility {
public:
    AssetUtility() = delete;
    template <class T>
    static std::shared_ptr<T> CreateAsset(const std::string&) {
        return nullptr;
    }
    static void SaveAssets() {}
};

}  // namespace PluginsRoot::Utils
