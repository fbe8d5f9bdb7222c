#pragma once
// A sprite (or a plain rectangle without one) in a colour. Filled images show a share of the
// sprite: a horizontal or vertical strip, or a radial sweep from an origin edge or corner.
// Sliced and tiled images are drawn as simple ones.
#include <memory>

#include "engine/ui/Graphic.h"

namespace Engine {

class Sprite;

class Image : public MaskableGraphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // fillOrigin values: Horizontal Left 0 / Right 1; Vertical Bottom 0 / Top 1; Radial90
    // BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3; Radial180 Bottom 0, Left 1, Top 2,
    // Right 3; Radial360 Bottom 0, Right 1, Top 2, Left 3.

    std::shared_ptr<Sprite> sprite() const { return sprite_; }
    void set_sprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
    Type type() const { return type_; }
    void set_type(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void set_fillMethod(FillMethod m) { fillMethod_ = m; }
    float fillAmount() const { return fillAmount_; }
    void set_fillAmount(float v);
    bool fillClockwise() const { return fillClockwise_; }
    void set_fillClockwise(bool v) { fillClockwise_ = v; }
    int fillOrigin() const { return fillOrigin_; }
    void set_fillOrigin(int v) { fillOrigin_ = v; }
    bool preserveAspect() const { return preserveAspect_; }
    void set_preserveAspect(bool v) { preserveAspect_ = v; }

    // Sizes the rectangle to the sprite's pixels (in canvas units); nothing without a sprite.
    void SetNativeSize();

    // The area the sprite is drawn in (the rectangle, narrowed to the sprite's aspect when kept).
    Rect DrawingRect() const;

    std::shared_ptr<const Asset> mainTexture() const override;
    void OnPopulateMesh(VertexHelper& vh) override;
    void Fields(FieldVisitor& f) override;

private:
    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
    bool preserveAspect_ = false;
};

}  // namespace Engine
