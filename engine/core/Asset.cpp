/*
 * Finds authored assets by path, keeps one shared instance per path and type, and passes template
 * paths to an installed loader. The loaders and the cache sit in one static state reached through
 * State(), which empties the cache when the current runtime has changed. A type with its own
 * loader uses it; other types are created empty and filled by the record reader.
 */
#include "engine/core/Asset.h"

#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

namespace Engine {

namespace {
struct ResourceState {
    std::function<bool(const std::string&, Asset&, std::string&)> recordReader;
    Resources::TemplateLoader templateLoader;
    std::map<std::type_index, Resources::AssetLoader> loaders;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<Asset>> cache;
    uint64_t owner = 0;  // the cache belongs to one runtime (its serial: addresses are reused)
};
// Without a runtime the serial counts as 0. Only the cache is dropped on a change; the installed
// readers and loaders stay.
ResourceState& State() {
    static ResourceState s;
    const Runtime* rt = Runtime::Current();
    uint64_t now = rt ? rt->serial() : 0;
    if (s.owner != now) {
        s.cache.clear();
        s.owner = now;
    }
    return s;
}
std::string Normalize(const std::string& path) {
    std::string p = path;
    while (!p.empty() && p[0] == '/') p.erase(0, 1);
    return p;
}
}  // namespace

// With no runtime, "/audio/a.wav" becomes "assets/audio/a.wav": the leading slash is removed
// first, since joining an absolute path would discard the root.
std::string Resources::FullPath(const std::string& path) {
    auto* rt = Runtime::Current();
    std::string root = rt ? rt->options().assetsRoot : std::string("assets");
    std::filesystem::path p = Normalize(path);
    if (p.is_absolute()) return p.string();
    return (std::filesystem::path(root) / p).string();
}

std::shared_ptr<Asset> Resources::LoadAsset(const std::string& rawPath, std::type_index type,
                                            const std::function<std::shared_ptr<Asset>()>& make) {
    auto& s = State();
    std::string path = Normalize(rawPath);
    if (path.empty()) return nullptr;
    // A path may leave out ".json".
    if (std::filesystem::path(path).extension().empty() && s.loaders.find(type) == s.loaders.end()) path += ".json";
    // The key is built after the path is completed, so "/cfg/a" and "cfg/a.json" share one record.
    // The type is part of it because the same path may be loaded as different types.
    auto key = std::make_pair(path, type);
    if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
    std::shared_ptr<Asset> a;
    if (auto it = s.loaders.find(type); it != s.loaders.end()) {
        a = it->second(path, type);
    } else if (s.recordReader) {
        a = make();
        std::string error;
        if (!s.recordReader(path, *a, error)) {
            if (auto* rt = Runtime::Current()) rt->ReportLoadError("Resources.Load: " + error);
            else Debug::LogError("Resources.Load: " + error);
            // A failed load is not cached, so the next request tries again.
            return nullptr;
        }
    }
    if (!a) return nullptr;
    // The path is kept as the caller wrote it, while the name is the bare file name without
    // extension. On a cache hit the spelling of the first load remains.
    a->set_path(rawPath);
    a->set_name(std::filesystem::path(path).stem().string());
    a->OnLoaded();
    s.cache[key] = a;
    return a;
}

GameObject* Resources::LoadTemplate(const std::string& path) {
    auto& s = State();
    return s.templateLoader ? s.templateLoader(Normalize(path)) : nullptr;
}

void Resources::SetRecordReader(std::function<bool(const std::string&, Asset&, std::string&)> r) {
    State().recordReader = std::move(r);
}
void Resources::SetTemplateLoader(TemplateLoader l) { State().templateLoader = std::move(l); }
void Resources::RegisterLoader(std::type_index type, AssetLoader l) { State().loaders[type] = std::move(l); }
void Resources::ClearCache() { State().cache.clear(); }

}  // namespace Engine
