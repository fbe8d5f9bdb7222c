#pragma once
// Shared authored data loaded by path (configuration records, clips, materials, controllers).
// Templates of scene objects are not assets: they are template roots (see Resources).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/Object.h"
#include "engine/formats/FieldVisitor.h"

namespace Engine {

class Asset : public Object {
public:
    const std::string& path() const { return path_; }
    void set_path(std::string p) { path_ = std::move(p); }
    // Records declare their fields; the default loader reads them from the JSON document.
    virtual void Fields(FieldVisitor&) {}
    // Called after the fields were read (build lookups, check values).
    virtual void OnLoaded() {}

private:
    std::string path_;
};

class GameObject;

// Lookup of authored data by path under the assets root, cached per runtime.
class Resources {
public:
    using AssetLoader = std::function<std::shared_ptr<Asset>(const std::string& path, std::type_index type)>;
    using TemplateLoader = std::function<GameObject*(const std::string& path)>;

    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(LoadAsset(path, typeid(T), [] { return std::shared_ptr<Asset>(std::make_shared<T>()); }));
    }
    // A template root ("templates/Door.json" or "templates/Door"); null when missing.
    static GameObject* LoadTemplate(const std::string& path);

    static std::shared_ptr<Asset> LoadAsset(const std::string& path, std::type_index type,
                                            const std::function<std::shared_ptr<Asset>()>& make);
    // Installed by the assets module: how a record is read, how a template is built.
    static void SetRecordReader(std::function<bool(const std::string& path, Asset& into, std::string& error)> r);
    static void SetTemplateLoader(TemplateLoader l);
    // Special loaders by type (audio clips from sound files, textures from images).
    static void RegisterLoader(std::type_index type, AssetLoader l);
    static void ClearCache();
    static std::string FullPath(const std::string& path);
};

// Shared assets as fields: the authored value is the asset's path.
template <class T>
    requires std::is_base_of_v<Asset, T>
void VisitField(FieldVisitor& f, const char* name, std::shared_ptr<T>& asset) {
    std::string path = asset ? asset->path() : std::string();
    f.Value(name, path);
    if (f.IsReading()) {
        if (path.empty()) {
            asset.reset();
            return;
        }
        if (!asset || asset->path() != path) {
            asset = Resources::Load<T>(path);
            if (!asset) f.Error(name, "asset not found: " + path);
        }
    }
}

}  // namespace Engine
