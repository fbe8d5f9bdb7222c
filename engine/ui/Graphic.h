#pragma once
// Something a canvas draws and raycasts hit: a rectangle's mesh in a colour, with a material.
// The mesh is rebuilt every frame from OnPopulateMesh, in the rectangle's own space; custom
// graphics override it (and mainTexture) to supply their own mesh and texture.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/ui/UiMaterial.h"

namespace Engine {

class Asset;
class Canvas;
class RectTransform;
class UiDrawList;
class VertexHelper;
struct UiElement;

class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    virtual void set_color(const Color& c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void set_raycastTarget(bool v) { raycastTarget_ = v; }
    std::shared_ptr<UiMaterial> material() const { return material_; }
    void set_material(std::shared_ptr<UiMaterial> m) { material_ = std::move(m); }
    UiMaterialKind materialKind() const { return material_ ? material_->kind() : UiMaterialKind::Default; }

    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) this object, or null.
    Canvas* canvas() const;

    // The colour transitions of selectables and the marks of toggles lay over the colour.
    Color tint() const { return tint_; }
    void set_tint(const Color& c) { tint_ = c; }
    // Transitions are immediate: the duration is accepted for the callers' sake.
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // Meshes are rebuilt every frame, so marking one dirty has nothing left to do.
    void SetAllDirty() {}
    void SetVerticesDirty() {}

    // The texture the mesh's uv coordinates refer to; none draws white.
    virtual std::shared_ptr<const Asset> mainTexture() const { return nullptr; }
    // Fills the mesh: by default the rectangle in the colour.
    virtual void OnPopulateMesh(VertexHelper& vh);
    // Appends this frame's commands; element says what the parents add (alpha, clipping).
    virtual void Draw(UiDrawList& list, const UiElement& element);
    // True when the screen point is on the graphic (its rectangle).
    virtual bool Raycast(const Vector2& screenPoint) const;

    void Fields(FieldVisitor& f) override;
    void Awake() override;

protected:
    // Screen position of a point of the rectangle's own space.
    static Vector2 ToScreen(const Matrix4x4& localToWorld, const Vector3& p);

    Color color_ = Color::white;
    bool raycastTarget_ = true;
    std::shared_ptr<UiMaterial> material_;
    Color tint_ = Color::white;
};

// A graphic that masks clip; maskable false leaves it unclipped.
class MaskableGraphic : public Graphic {
public:
    bool maskable() const { return maskable_; }
    void set_maskable(bool v) { maskable_ = v; }
    void Fields(FieldVisitor& f) override;

protected:
    bool maskable_ = true;
};

}  // namespace Engine
