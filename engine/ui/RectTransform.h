#pragma once
// The UI rectangle of an object, beside its Transform. The rectangle is laid out from the
// parent's rectangle: anchors pick a region of the parent, sizeDelta grows it, the pivot is the
// point placed at anchoredPosition from the anchors' reference point. The Transform's local
// position is kept equal to that pivot point (relative to the parent's pivot), so code that
// moves the Transform moves the rectangle, and a parent that resizes moves its children.
// Sizes are in canvas units; a screen-space canvas maps them to pixels by its scale factor.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace Engine {

class Canvas;

class RectTransform final : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 anchorMin() const { return anchorMin_; }
    void set_anchorMin(const Vector2& v);
    Vector2 anchorMax() const { return anchorMax_; }
    void set_anchorMax(const Vector2& v);
    Vector2 pivot() const { return pivot_; }
    void set_pivot(const Vector2& v);
    Vector2 anchoredPosition() const;
    void set_anchoredPosition(const Vector2& v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void set_sizeDelta(const Vector2& v);
    // Insets of the lower-left and upper-right corners from their anchors.
    Vector2 offsetMin() const;
    void set_offsetMin(const Vector2& v);
    Vector2 offsetMax() const;
    void set_offsetMax(const Vector2& v);

    // The rectangle in its own space: the pivot is the origin.
    Rect rect() const;
    // The parent's rectangle (a canvas's own one for the root), zero when there is none.
    Rect parentRect() const;
    // Bottom-left, top-left, top-right, bottom-right. World space is screen pixels for a
    // screen-space canvas.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    void GetWorldCorners(Vector3 (&corners)[4]) const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The parent's rectangle component, or null.
    RectTransform* parentRectTransform() const;

    // Brings the Transform's local position and the anchored position into agreement: a
    // Transform moved by code gives the anchored position, otherwise the layout places it.
    void SyncPosition() const;
    // The same for this rectangle and every ancestor, top-down (world queries need it).
    void SyncChain() const;

    // The canvas on this object, set by the canvas: a root canvas drives its own rectangle
    // (the screen divided by its scale factor).
    void SetCanvas(Canvas* canvas);
    // True while a root canvas drives this rectangle.
    bool IsDrivenByCanvas() const;

    void Fields(FieldVisitor& f) override;

private:
    Vector2 AnchorReference() const;
    void WritePosition() const;
    void PlaceOnScreen(const Vector3& centre, float scale) const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchoredPosition_{0.0f, 0.0f};
    // The local position this component last wrote or saw; a different one was written by code.
    mutable Vector2 lastLocal_{0.0f, 0.0f};
    mutable bool synced_ = false;
    bool fromFields_ = false;  // authored or copied: the anchored position wins at first
    Ref<Canvas> canvas_;
};

}  // namespace Engine
