/*
 * Keeps a shader name, keywords and a separate property map for each value type, and copies or
 * serialises them together. Getters search only their own map and return a fallback without
 * inserting, so reading never makes a property present. Copies share their textures, because the
 * maps hold shared pointers.
 */
#include "engine/render/Material.h"

#include "engine/core/EngineFields.h"
#include "engine/render/Texture2D.h"

namespace Engine {

Material::Material() { set_name("Material"); }

Material::Material(std::string shaderName) : shader_(std::move(shaderName)) { set_name("Material"); }

// The bases are built fresh instead of copied, so the copy takes no asset state from the original;
// its name is set explicitly.
Material::Material(const Material& other) : Asset(), std::enable_shared_from_this<Material>() {
    CopyPropertiesFromMaterial(other);
    set_name(other.name() + " (Instance)");
}

// Replaces the whole set, so properties the other material lacks disappear. The name is left
// alone.
void Material::CopyPropertiesFromMaterial(const Material& other) {
    shader_ = other.shader_;
    floats_ = other.floats_;
    colors_ = other.colors_;
    vectors_ = other.vectors_;
    textures_ = other.textures_;
    keywords_ = other.keywords_;
}

Color Material::color() const {
    auto it = colors_.find("_Color");
    // A missing "_Color" is white here, whereas GetColor("_Color") would give black.
    return it == colors_.end() ? Color::white : it->second;
}

bool Material::HasProperty(const std::string& name) const {
    return floats_.count(name) || colors_.count(name) || vectors_.count(name) || textures_.count(name);
}

float Material::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

Color Material::GetColor(const std::string& name) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? Color::black : it->second;
}

Vector4 Material::GetVector(const std::string& name) const {
    auto it = vectors_.find(name);
    return it == vectors_.end() ? Vector4() : it->second;
}

std::shared_ptr<Texture2D> Material::GetTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

void Material::Fields(FieldVisitor& f) {
    f("shader", shader_);
    f("floats", floats_);
    f("colors", colors_);
    f("vectors", vectors_);
    f("textures", textures_);
    if (f.IsReading() && f.Has("color")) {  // authoring shorthand, read after "colors"
        Color c = color();
        f("color", c);
        // Stored after "colors" was read, so the shorthand wins over a "_Color" entry there.
        colors_["_Color"] = c;
    }
    // Keywords pass through the visitor as a list. Rebuilding the set when reading merges
    // duplicates, and writing follows the set's sorted order.
    std::vector<std::string> keys(keywords_.begin(), keywords_.end());
    f("keywords", keys);
    if (f.IsReading()) keywords_ = {keys.begin(), keys.end()};
}

}  // namespace Engine
