#pragma once
// Surface description: a shader name, named float, colour, vector and texture properties and
// keywords. Renderers share material assets; Renderer::material() gives a renderer its own copy.
// Authored as { "shader": "Standard", "color": [1,0,0,1], "floats": {"_Glossiness": 0.5},
//               "colors": {...}, "vectors": {...}, "textures": {"_MainTex": "textures/a.png"},
//               "keywords": ["_EMISSION"] }  ("color" is "_Color").
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/math/Math.h"

namespace Engine {

class Texture2D;

class Material final : public Asset, public std::enable_shared_from_this<Material> {
public:
    Material();
    explicit Material(std::string shaderName);
    // A run-time copy of every property, named "<name> (Instance)".
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    const std::string& shaderName() const { return shader_; }
    void set_shaderName(std::string s) { shader_ = std::move(s); }

    // "_Color"; white when the material has none.
    Color color() const;
    void set_color(const Color& c) { SetColor("_Color", c); }
    // "_MainTex".
    std::shared_ptr<Texture2D> mainTexture() const { return GetTexture("_MainTex"); }
    void set_mainTexture(std::shared_ptr<Texture2D> t) { SetTexture("_MainTex", std::move(t)); }

    // A property is present once authored or set. Reading a missing one gives 0 / black / none.
    bool HasProperty(const std::string& name) const;
    void SetFloat(const std::string& name, float v) { floats_[name] = v; }
    float GetFloat(const std::string& name) const;
    void SetInt(const std::string& name, int v) { floats_[name] = static_cast<float>(v); }
    int GetInt(const std::string& name) const { return static_cast<int>(GetFloat(name)); }
    void SetColor(const std::string& name, const Color& c) { colors_[name] = c; }
    Color GetColor(const std::string& name) const;
    void SetVector(const std::string& name, const Vector4& v) { vectors_[name] = v; }
    Vector4 GetVector(const std::string& name) const;
    void SetTexture(const std::string& name, std::shared_ptr<Texture2D> t) { textures_[name] = std::move(t); }
    std::shared_ptr<Texture2D> GetTexture(const std::string& name) const;

    void EnableKeyword(const std::string& k) { keywords_.insert(k); }
    void DisableKeyword(const std::string& k) { keywords_.erase(k); }
    bool IsKeywordEnabled(const std::string& k) const { return keywords_.count(k) != 0; }
    std::vector<std::string> shaderKeywords() const { return {keywords_.begin(), keywords_.end()}; }

    void CopyPropertiesFromMaterial(const Material& other);

    void Fields(FieldVisitor& f) override;

private:
    std::string shader_ = "Standard";
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, Vector4> vectors_;
    std::map<std::string, std::shared_ptr<Texture2D>> textures_;
    std::set<std::string> keywords_;
};

}  // namespace Engine
