/*
 * Maps a value between two limits onto a fill and a handle, and maps pointer positions back to a
 * value. Layout and dragging both work on the normalised 0..1 value, so neither depends on the
 * limits. Set clamps and stores a value, then updates the visuals before telling listeners, who
 * therefore see the finished layout.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

ENGINE_REGISTER(Slider, "Engine.Slider").Base("Engine.Selectable");

void Slider::Fields(FieldVisitor& f) {
    Selectable::Fields(f);
    f("minValue", minValue_);
    f("maxValue", maxValue_);
    f("wholeNumbers", wholeNumbers_);
    f("value", value_);
    f("direction", direction_);
    f("fillRect", fillRect_);
    f("handleRect", handleRect_);
    f("onValueChanged", onValueChanged_);
}

float Slider::Clamp(float v) const {
    // The limits may be given in either order, so they are sorted for the clamp.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

float Slider::value() const { return wholeNumbers_ ? std::round(value_) : value_; }

void Slider::set_minValue(float v) {
    minValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::set_maxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    // Set returns early when the value stays the same, yet a new limit still moves the handle: 5
    // sits at 0.5 with limits 0..10 and at 0.25 with 0..20.
    UpdateVisuals();
}
void Slider::set_wholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::set_direction(Direction d) {
    direction_ = d;
    UpdateVisuals();
}
void Slider::set_fillRect(RectTransform* r) {
    fillRect_ = r;
    UpdateVisuals();
}
void Slider::set_handleRect(RectTransform* r) {
    handleRect_ = r;
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // Equal limits leave no range to measure in, so the slider rests at its start.
    if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
    return Mathf::InverseLerp(minValue_, maxValue_, value());
}

void Slider::set_normalizedValue(float v) { set_value(Mathf::Lerp(minValue_, maxValue_, v)); }

void Slider::Set(float input, bool sendCallback) {
    float v = Clamp(input);
    // An unchanged value ends here, which also stops a listener that sets the same value again
    // from looping.
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (sendCallback) onValueChanged_.Invoke(v);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // The fields can be filled through Fields without passing Set, so the value is brought within
    // the limits here, without an event.
    value_ = Clamp(value_);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int axis = Axis();
    if (RectTransform* fill = fillRect_.get()) {
        Vector2 aMin = Vector2::zero, aMax = Vector2::one;
        auto* image = fill->gameObject()->GetComponent<Image>();
        // A filled image shows the value by its fill amount and keeps its anchors stretched over
        // the parent; moving them as well would apply the value twice.
        if (image && image->type() == Image::Type::Filled) {
            image->set_fillAmount(n);
        } else if (Reversed()) {
            // The fill grows from the far end: at 0.3 it covers 0.7..1, where the normal direction
            // covers 0..0.3.
            aMin[axis] = 1.0f - n;
        } else {
            aMax[axis] = n;
        }
        if (fill->anchorMin() != aMin) fill->set_anchorMin(aMin);
        if (fill->anchorMax() != aMax) fill->set_anchorMax(aMax);
    }
    if (RectTransform* handle = handleRect_.get()) {
        Vector2 aMin = Vector2::zero, aMax = Vector2::one;
        // Both anchors share one point on this axis, so the handle moves with the value without
        // being stretched by it.
        aMin[axis] = aMax[axis] = Reversed() ? 1.0f - n : n;
        if (handle->anchorMin() != aMin) handle->set_anchorMin(aMin);
        if (handle->anchorMax() != aMax) handle->set_anchorMax(aMax);
    }
}

bool Slider::MayDrag(const PointerEventData& ev) const {
    return isActiveAndEnabled() && IsInteractable() && ev.button == PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& ev) {
    // The pointer is measured along the handle's container, else the fill's.
    RectTransform* area = handleRect_ ? handleRect_->parentRectTransform() : nullptr;
    if (!area && fillRect_) area = fillRect_->parentRectTransform();
    if (!area) return;
    int axis = Axis();
    Rect r = area->rect();
    if (r.size()[axis] <= 0) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, ev.position, ev.pressEventCamera, local)) return;
    local -= r.position();
    // Measured from the area's lower corner: a pointer at 150 on a length of 200, gripped 10 from
    // the handle's origin, gives 140 / 200 = 0.7, or 0.3 when reversed. Past the ends it stays at
    // 0 or 1.
    float v = Mathf::Clamp01((local - offset_)[axis] / r.size()[axis]);
    set_normalizedValue(Reversed() ? 1.0f - v : v);
}

void Slider::OnPointerDown(PointerEventData& ev) {
    // Checked before the base handler runs, so a press on a slider that is not interactable is not
    // even recorded as one.
    if (!MayDrag(ev)) return;
    Selectable::OnPointerDown(ev);
    offset_ = Vector2::zero;
    RectTransform* handle = handleRect_.get();
    // A press on the handle only stores the grip point and leaves the value alone. A press
    // elsewhere moves the value to the pointer at once, with no grip offset.
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(handle, ev.pointerPressRaycast.screenPosition,
                                                                     ev.enterEventCamera)) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, ev.pointerPressRaycast.screenPosition,
                                                                     ev.pressEventCamera, local))
            offset_ = local;
    } else {
        UpdateDrag(ev);
    }
}

void Slider::OnDrag(PointerEventData& ev) {
    // Tested on each event, so a slider disabled during a drag stops following the pointer.
    if (!MayDrag(ev)) return;
    UpdateDrag(ev);
}

void Slider::OnInitializePotentialDrag(PointerEventData& ev) { ev.useDragThreshold = false; }

}  // namespace Engine
