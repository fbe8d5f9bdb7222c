/*
 * Turns drags, leftover velocity and scroll bar values into changes of the content's anchored
 * position. UpdateBounds measures viewport and content into two cached boxes, and the other steps
 * work from those, so it has to run before an offset or a hidden size is computed. The drag
 * handlers place the content directly. LateUpdate springs and glides it while no drag is held,
 * derives the velocity from its movement while one is, and reports changes to the bars and
 * listeners. Bars write back through SetNormalizedPosition, and a flag stops the two directions
 * from feeding each other.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/EngineFields.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"

namespace Engine {

ENGINE_REGISTER(ScrollRect, "Engine.ScrollRect").Base("Engine.Behaviour");

void ScrollRect::Fields(FieldVisitor& f) {
    f("content", content_);
    f("viewport", viewport_);
    f("horizontal", horizontal_);
    f("vertical", vertical_);
    f("movementType", movementType_);
    f("elasticity", elasticity_);
    f("inertia", inertia_);
    f("decelerationRate", decelerationRate_);
    f("horizontalScrollbar", horizontalScrollbar_);
    f("verticalScrollbar", verticalScrollbar_);
    f("onValueChanged", onValueChanged_);
}

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return GetComponent<RectTransform>();
}

// The callback holds a raw this, so the id has to be kept for Unlisten to remove it. While
// updatingScrollbars_ is set, the bar's new value came from this class; passing it on would move
// the content again and zero its velocity.
void ScrollRect::Listen(Scrollbar* s, int axis, int& id) {
    if (!s) return;
    id = s->onValueChanged().AddListener([this, axis](float v) {
        if (!updatingScrollbars_) SetNormalizedPosition(v, axis);
    });
}

// Id 0 stands for "not listening", so calling this twice does no harm. The id is cleared even when
// the bar itself is gone.
void ScrollRect::Unlisten(Scrollbar* s, int& id) {
    if (s && id) s->onValueChanged().RemoveListener(id);
    id = 0;
}

void ScrollRect::set_horizontalScrollbar(Scrollbar* s) {
    // The old bar has to be released while the reference still points at it. On a disabled
    // component only the reference changes, and OnEnable subscribes later.
    Unlisten(horizontalScrollbar_.get(), hListener_);
    horizontalScrollbar_ = s;
    if (isActiveAndEnabled()) {
        Listen(s, 0, hListener_);
        RefreshScrollbars();
    }
}

void ScrollRect::set_verticalScrollbar(Scrollbar* s) {
    Unlisten(verticalScrollbar_.get(), vListener_);
    verticalScrollbar_ = s;
    if (isActiveAndEnabled()) {
        Listen(s, 1, vListener_);
        RefreshScrollbars();
    }
}

// A bar hooked up while nothing moves would otherwise show its old size and value until the
// next scroll.
void ScrollRect::RefreshScrollbars() {
    if (!content_) return;
    UpdateBounds();
    UpdateScrollbars(Vector2::zero);
}

void ScrollRect::OnEnable() {
    Listen(horizontalScrollbar_.get(), 0, hListener_);
    Listen(verticalScrollbar_.get(), 1, vListener_);
    RefreshScrollbars();
}

void ScrollRect::OnDisable() {
    Unlisten(horizontalScrollbar_.get(), hListener_);
    Unlisten(verticalScrollbar_.get(), vListener_);
    // With the flag down, OnDrag ignores the rest of a gesture that was under way; after
    // re-enabling, a new OnBeginDrag is needed.
    dragging_ = false;
    velocity_ = Vector2::zero;
}

// Const because the position getters call it; the boxes it fills are mutable caches. Without
// content both boxes are equal, so nothing counts as hidden.
void ScrollRect::UpdateBounds() const {
    RectTransform* view = viewport();
    RectTransform* content = content_.get();
    if (!view) return;
    Rect vr = view->rect();
    viewBounds_ = {vr.min(), vr.max()};
    if (!content) {
        contentBounds_ = viewBounds_;
        return;
    }
    auto corners = content->GetWorldCorners();
    Matrix4x4 toView = view->transform()->worldToLocalMatrix();
    Vector2 lo(Mathf::Infinity, Mathf::Infinity), hi(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
    // Going through world space takes in the scale and rotation between the two rectangles. The
    // result is the upright box around the four corners as the viewport sees them.
    for (auto& c : corners) {
        Vector3 p = toView.MultiplyPoint3x4(c);
        lo = Vector2::Min(lo, Vector2(p.x, p.y));
        hi = Vector2::Max(hi, Vector2(p.x, p.y));
    }
    // A content smaller than the view is treated as the view's size around its pivot.
    Vector2 size = hi - lo, centre = (hi + lo) * 0.5f;
    Vector2 pivot = content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float excess = viewBounds_.size()[axis] - size[axis];
        if (excess > 0) {
            // The padding keeps the pivot's side in place. Content at 10..50 with pivot 0 in a
            // view 100 wide has an excess of 60: its centre goes from 30 to 60 and its size to
            // 100, giving 10..110 with the left edge still at 10.
            centre[axis] -= excess * (pivot[axis] - 0.5f);
            size[axis] = viewBounds_.size()[axis];
        }
    }
    contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns the correction that closes the gap left at a viewport edge once the content has moved by
// delta. With the view at 0..100 and content at -50..150, a delta of 70 puts the lower edge at 20,
// so the offset is -20. UpdateBounds makes the content box at least as large as the view, so an
// axis has a gap on one side at most.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset = Vector2::zero;
    if (movementType_ == MovementType::Unrestricted) return offset;
    Vector2 lo = contentBounds_.min + delta, hi = contentBounds_.max + delta;
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !horizontal_ : !vertical_) continue;
        if (lo[axis] > viewBounds_.min[axis]) offset[axis] = viewBounds_.min[axis] - lo[axis];
        else if (hi[axis] < viewBounds_.max[axis]) offset[axis] = viewBounds_.max[axis] - hi[axis];
    }
    return offset;
}

// Axes switched off keep their current coordinate. The boxes are measured again after a move so
// that later reads in the same frame match the new position.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.get();
    if (!content) return;
    Vector2 current = content->anchoredPosition();
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position != current) {
        content->set_anchoredPosition(position);
        UpdateBounds();
    }
}

namespace {
// Maps an overshoot to a shorter one that grows ever more slowly and stays below viewSize. In a
// view of 100, a pull of 100 gives (1 - 1/1.55) * 100, about 35. The sign of the pull is kept.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(overStretching);
}
}  // namespace

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = Vector2::zero; }

void ScrollRect::OnBeginDrag(PointerEventData& ev) {
    if (ev.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content_) return;
    UpdateBounds();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), ev.position, ev.pressEventCamera, local)) return;
    // Pointer and content starts are stored as a pair. OnDrag works from them instead of adding up
    // steps, so the content returns to its place when the pointer does, even after being held at
    // an edge.
    pointerStart_ = local;
    contentStart_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& ev) {
    if (!dragging_ || ev.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content_) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), ev.position, ev.pressEventCamera, local)) return;
    UpdateBounds();
    Vector2 position = contentStart_ + (local - pointerStart_);
    // The boxes describe the content where it is now, so the wanted position is passed as a
    // difference from that.
    Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    position += offset;
    // Adding the offset has pinned the content to the edge. The offset points against the pull, so
    // subtracting its damped form lets the content out again by that smaller amount.
    if (movementType_ == MovementType::Elastic)
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], viewBounds_.size()[axis]);
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& ev) {
    if (ev.button != PointerEventData::InputButton::Left) return;
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.get();
    if (!content) return;
    UpdateBounds();
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero);
    if (!dragging_ && dt > 0 && (offset != Vector2::zero || velocity_ != Vector2::zero)) {
        Vector2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // An axis past its edge springs back even without inertia. The speed goes through
            // velocity_ from frame to frame, so a glide that crosses the edge runs on into the
            // spring.
            if (movementType_ == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                                   std::max(elasticity_, 0.0001f), Mathf::Infinity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                velocity_[axis] = speed;
            } else if (inertia_) {
                // The rate is the share of speed left after one second, and the power makes that
                // independent of frame length: at 0.135, a speed of 1000 is 135 a second later.
                // Below 1 it is cut to zero, as the decay alone would go on and on.
                velocity_[axis] *= std::pow(decelerationRate_, dt);
                if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (movementType_ == MovementType::Clamped) {
            // The glide may have crossed an edge in this frame, so the position is corrected
            // before it is written.
            offset = CalculateOffset(position - content->anchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    Vector2 now = content->anchoredPosition();
    // The release speed is a running blend of the content's real movement: at a frame of 0.02 s, a
    // fifth of the newest speed is mixed in. A previous position must exist, and dt must not be
    // zero for the division.
    if (dragging_ && inertia_ && dt > 0 && hasPrev_) {
        Vector2 newVelocity = (now - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10);
    }
    // The first pass sets the bars and records the state without raising the event. Later a resize
    // of either box counts as a change, just like a move.
    if (!hasPrev_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ || now != prevPosition_) {
        UpdateScrollbars(offset);
        if (hasPrev_) onValueChanged_.Invoke(normalizedPosition());
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        prevPosition_ = now;
        hasPrev_ = true;
    }
}

void ScrollRect::UpdateScrollbars(const Vector2& offset) {
    updatingScrollbars_ = true;
    Scrollbar* bars[2] = {horizontalScrollbar_.get(), verticalScrollbar_.get()};
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = bars[axis];
        if (!bar) continue;
        float contentSize = contentBounds_.size()[axis];
        // Pulling past an edge shrinks the handle: a view of 100 on content of 400 gives 0.25, and
        // an offset of 20 makes it 80 / 400 = 0.2.
        bar->set_size(contentSize > 0 ? Mathf::Clamp01((viewBounds_.size()[axis] - std::fabs(offset[axis])) / contentSize) : 1.0f);
        bar->set_value(axis == 0 ? horizontalNormalizedPosition() : verticalNormalizedPosition());
    }
    updatingScrollbars_ = false;
}

float ScrollRect::horizontalNormalizedPosition() const {
    UpdateBounds();
    float hidden = contentBounds_.size().x - viewBounds_.size().x;
    // Nothing is hidden, so there is no range to divide by; the answer is whichever end the
    // content is shifted to.
    if (hidden <= 0) return viewBounds_.min.x > contentBounds_.min.x ? 1.0f : 0.0f;
    return (viewBounds_.min.x - contentBounds_.min.x) / hidden;
}

float ScrollRect::verticalNormalizedPosition() const {
    UpdateBounds();
    float hidden = contentBounds_.size().y - viewBounds_.size().y;
    if (hidden <= 0) return viewBounds_.min.y > contentBounds_.min.y ? 1.0f : 0.0f;
    return (viewBounds_.min.y - contentBounds_.min.y) / hidden;
}

void ScrollRect::set_normalizedPosition(const Vector2& v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

// The inverse of the getters: with 300 hidden and a view starting at 0, a value of 0.5 wants the
// content's lower edge at -150. It bypasses SetContentAnchoredPosition, so an axis closed to
// dragging can still be set here. Tiny differences are dropped, and the axis loses its speed so
// that a glide does not carry it off the new place.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = content_.get();
    if (!content) return;
    UpdateBounds();
    float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    float wantMin = viewBounds_.min[axis] - value * hidden;
    float delta = wantMin - contentBounds_.min[axis];
    if (std::fabs(delta) <= 0.01f) return;
    Vector2 p = content->anchoredPosition();
    p[axis] += delta;
    content->set_anchoredPosition(p);
    velocity_[axis] = 0;
    UpdateBounds();
}

void ScrollRect::set_content(RectTransform* r) { content_ = r; }
void ScrollRect::set_viewport(RectTransform* r) { viewport_ = r; }

}  // namespace Engine
