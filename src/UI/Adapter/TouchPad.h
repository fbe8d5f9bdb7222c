#pragma once
// The look-around touch surface. A finger that lands inside its rectangle (or, with no touches,
// the primary mouse button pressed inside it, pointer id -1) is tracked until it lifts; each
// frame the input is the pointer's motion in screen pixels times the look sensitivity, zero on
// the frame it lands. A tracked finger that disappears without lifting releases the pad
// without motion.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class RectTransform;
}

namespace GameCore::UI {

class TouchPad : public Engine::Behaviour {
public:
    // z is always 0.
    Engine::Vector3 GetInputVector() const { return inputVector_; }
    bool Pressed() const { return pressed_; }
    int PointerId() const { return pointerId_; }
    Engine::Vector2 TouchDist() const { return touchDist_; }

    // Tracks that pointer from that position, as a press does.
    void OnFingerDown(int fingerId, const Engine::Vector2& position);
    void OnFingerUp();
    // Writes the pad vector with z 0.
    void UpdateVirtualAxes(const Engine::Vector3& v);

    // The pad's rectangle on screen; the pad's own when not set.
    Engine::Ref<Engine::RectTransform> rectFrame;

    void Fields(Engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    Engine::Vector3 inputVector_{0, 0, 0};
    bool pressed_ = false;

private:
    void ReleaseCheck();
    void PressCheck();
    bool Inside(const Engine::Vector2& screenPoint) const;

    Engine::Vector2 touchDist_{0, 0};
    Engine::Vector2 pointerOld_{0, 0};
    int pointerId_ = -1;
};

}  // namespace GameCore::UI
