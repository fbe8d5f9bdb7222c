/*
 * Holds a value and a handle size, and shows them by setting the handle's anchors as fractions of
 * its parent. Values from code and from dragging go through Set, which clamps, lays out the handle
 * and notifies. The stored value is not snapped; steps are applied when it is read.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

ENGINE_REGISTER(Scrollbar, "Engine.Scrollbar").Base("Engine.Selectable");

void Scrollbar::Fields(FieldVisitor& f) {
    Selectable::Fields(f);
    f("value", value_);
    f("size", size_);
    f("numberOfSteps", steps_);
    f("direction", direction_);
    f("handleRect", handleRect_);
    f("onValueChanged", onValueChanged_);
}

float Scrollbar::value() const {
    float v = value_;
    // With 5 steps, 0.3 * 4 = 1.2 rounds to 1 and reads as 0.25. One step or none skips this,
    // since the divisor would be zero or negative.
    if (steps_ > 1) v = std::round(v * static_cast<float>(steps_ - 1)) / static_cast<float>(steps_ - 1);
    return v;
}

void Scrollbar::Set(float input, bool sendCallback) {
    float before = value();
    value_ = Mathf::Clamp01(input);
    float now = value();
    UpdateVisuals();
    // Both readings are snapped, so movement within one step raises no event: with 5 steps, going
    // from 0.3 to 0.35 reads 0.25 both times.
    if (sendCallback && now != before) onValueChanged_.Invoke(now);
}

void Scrollbar::set_size(float s) {
    size_ = Mathf::Clamp01(s);
    UpdateVisuals();
}
void Scrollbar::set_numberOfSteps(int n) {
    steps_ = n < 0 ? 0 : n;
    Set(value_, true);
}
void Scrollbar::set_direction(Direction d) {
    direction_ = d;
    UpdateVisuals();
}
void Scrollbar::set_handleRect(RectTransform* r) {
    handleRect_ = r;
    UpdateVisuals();
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect_.get();
    if (!handle) return;
    int axis = Axis();
    // The handle travels only over the part of the track it does not cover. At value 0.25 and size
    // 0.2 the movement is 0.2, so the anchors are 0.2..0.4, or 0.6..0.8 when reversed.
    float movement = Mathf::Clamp01(value()) * (1.0f - size_);
    Vector2 aMin = Vector2::zero, aMax = Vector2::one;
    if (Reversed()) {
        aMin[axis] = 1.0f - movement - size_;
        aMax[axis] = 1.0f - movement;
    } else {
        aMin[axis] = movement;
        aMax[axis] = movement + size_;
    }
    if (handle->anchorMin() != aMin) handle->set_anchorMin(aMin);
    if (handle->anchorMax() != aMax) handle->set_anchorMax(aMax);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& ev) { ev.useDragThreshold = false; }

void Scrollbar::OnBeginDrag(PointerEventData& ev) {
    // Remembers where the handle was gripped, measured from its centre, so that it does not jump
    // under the pointer. A press beside the handle leaves zero, and dragging then centres the
    // handle on the pointer.
    offset_ = Vector2::zero;
    RectTransform* handle = handleRect_.get();
    if (!handle || !IsInteractable()) return;
    Vector2 local;
    if (RectTransformUtility::RectangleContainsScreenPoint(handle, ev.pointerPressRaycast.screenPosition, ev.enterEventCamera) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, ev.pointerPressRaycast.screenPosition,
                                                                 ev.pressEventCamera, local))
        offset_ = local - handle->rect().center();
}

void Scrollbar::OnDrag(PointerEventData& ev) {
    if (!isActiveAndEnabled() || !IsInteractable() || ev.button != PointerEventData::InputButton::Left) return;
    UpdateDrag(ev);
}

void Scrollbar::UpdateDrag(const PointerEventData& ev) {
    RectTransform* handle = handleRect_.get();
    RectTransform* track = handle ? handle->parentRectTransform() : nullptr;
    if (!track) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(track, ev.position, ev.pressEventCamera, local)) return;
    int axis = Axis();
    Rect r = track->rect();
    // Where the handle's lower corner would go, along the room it can move in. The size delta
    // pads the handle around its anchors without changing where its centre is.
    Vector2 anchoredSize = handle->rect().size() - handle->sizeDelta();
    Vector2 corner = local - offset_ - r.position() - anchoredSize * 0.5f;
    float room = r.size()[axis] * (1.0f - size_);
    // A handle as long as its track has nowhere to go, and the division below needs some room.
    if (room <= 0) return;
    // On a track of 200 with size 0.2 and no padding, a pointer at 100 puts the corner at 80, and
    // 80 / 160 gives 0.5. Results outside 0..1 are clamped in Set.
    float v = corner[axis] / room;
    set_value(Reversed() ? 1.0f - v : v);
}

}  // namespace Engine
