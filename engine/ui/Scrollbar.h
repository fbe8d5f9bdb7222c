/*
 * Declares a bar whose value, size, steps and direction together decide where its handle sits.
 * Both value setters share one private path and differ only in whether listeners are told.
 */
#pragma once
// A handle of a share (size) of its track, at a value 0..1, dragged along the track.
// numberOfSteps above 1 snaps the value to that many positions.
#include "engine/core/EventBinding.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class RectTransform;

class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler, public IInitializePotentialDragHandler {
public:
    // The first two run along x and the last two along y. RightToLeft and TopToBottom mirror the
    // value when the handle is placed and when a drag is read.
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    float value() const;
    void set_value(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float size() const { return size_; }
    void set_size(float s);
    int numberOfSteps() const { return steps_; }
    void set_numberOfSteps(int n);
    Direction direction() const { return direction_; }
    void set_direction(Direction d);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void set_handleRect(RectTransform* r);
    EventBinding<float>& onValueChanged() { return onValueChanged_; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnEnable() override;
    void Fields(FieldVisitor& f) override;

private:
    void Set(float v, bool sendCallback);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& ev);
    int Axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
    bool Reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

    // Set stores this clamped but unsnapped, so it can differ from what value() returns.
    float value_ = 0.0f;
    float size_ = 0.2f;
    // Both 0 and 1 mean no snapping.
    int steps_ = 0;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> handleRect_;
    EventBinding<float> onValueChanged_;
    // From the handle's centre to the grip point, set when a drag begins and subtracted from the
    // pointer during it.
    Vector2 offset_;
};

}  // namespace Engine
