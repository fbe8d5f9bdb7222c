#pragma once
// Moves a content rectangle inside a viewport by dragging. Unrestricted lets it go anywhere;
// Clamped keeps the content covering the viewport; Elastic lets it be pulled past an edge
// with growing resistance and springs it back. After a drag it glides on (inertia) and slows
// by decelerationRate per second. It runs on the unscaled clock. The normalised position is
// 0 at the left/bottom and 1 at the right/top; scroll bars follow and drive it.
#include "engine/core/EventBinding.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/ui/EventInterfaces.h"

namespace Engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    RectTransform* content() const { return content_.get(); }
    void set_content(RectTransform* r);
    // The visible area; none: this object's rectangle.
    RectTransform* viewport() const;
    void set_viewport(RectTransform* r);
    bool horizontal() const { return horizontal_; }
    void set_horizontal(bool v) { horizontal_ = v; }
    bool vertical() const { return vertical_; }
    void set_vertical(bool v) { vertical_ = v; }
    MovementType movementType() const { return movementType_; }
    void set_movementType(MovementType m) { movementType_ = m; }
    float elasticity() const { return elasticity_; }
    void set_elasticity(float v) { elasticity_ = v; }
    bool inertia() const { return inertia_; }
    void set_inertia(bool v) { inertia_ = v; }
    float decelerationRate() const { return decelerationRate_; }
    void set_decelerationRate(float v) { decelerationRate_ = v; }
    Scrollbar* horizontalScrollbar() const { return horizontalScrollbar_.get(); }
    void set_horizontalScrollbar(Scrollbar* s);
    Scrollbar* verticalScrollbar() const { return verticalScrollbar_.get(); }
    void set_verticalScrollbar(Scrollbar* s);
    EventBinding<Vector2>& onValueChanged() { return onValueChanged_; }

    Vector2 velocity() const { return velocity_; }
    void set_velocity(const Vector2& v) { velocity_ = v; }
    void StopMovement() { velocity_ = Vector2::zero; }

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void set_normalizedPosition(const Vector2& v);
    float horizontalNormalizedPosition() const;
    void set_horizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float verticalNormalizedPosition() const;
    void set_verticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldVisitor& f) override;

private:
    struct Bounds2 {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        bool operator==(const Bounds2&) const = default;
    };
    // Viewport and content in the viewport's own space.
    void UpdateBounds() const;
    Vector2 CalculateOffset(const Vector2& delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);
    void UpdateScrollbars(const Vector2& offset);
    void RefreshScrollbars();
    void Listen(Scrollbar* s, int axis, int& id);
    void Unlisten(Scrollbar* s, int& id);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    Ref<Scrollbar> horizontalScrollbar_;
    Ref<Scrollbar> verticalScrollbar_;
    EventBinding<Vector2> onValueChanged_;

    mutable Bounds2 viewBounds_, contentBounds_;
    Bounds2 prevViewBounds_, prevContentBounds_;
    Vector2 prevPosition_;
    bool hasPrev_ = false;
    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    int hListener_ = 0, vListener_ = 0;
    bool updatingScrollbars_ = false;
};

}  // namespace Engine
