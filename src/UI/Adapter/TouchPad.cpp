/*
 * Turns the drag of one pointer into a look vector for each frame. Update works in one of two
 * states: while pressed it finds the tracked pointer, measures the step from pointerOld_ and then
 * checks for a release; otherwise it zeroes the step and checks for a press. The step is scaled by
 * GameSettings::Sensitivity and left in inputVector_, which the adapters read later in the frame.
 */
#include "UI/Adapter/TouchPad.h"

#include "GameCore/Settings/GameSettings.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace GameCore::UI {

using Engine::Input;
using Engine::TouchPhase;
using Engine::Vector2;
using Engine::Vector3;

// Before the adapters' feed, so that it reads this frame's motion.
ENGINE_REGISTER(TouchPad, "GameCore.UI.TouchPad").Base("Engine.Behaviour").Order(-200);

void TouchPad::Fields(Engine::FieldVisitor& f) { f("rectFrame", rectFrame); }

void TouchPad::Awake() {
    if (!rectFrame) rectFrame.Reset(GetComponent<Engine::RectTransform>());
}

bool TouchPad::Inside(const Vector2& screenPoint) const {
    Engine::RectTransform* rect = rectFrame.get();
    // Without a rectangle no point is inside, so PressCheck never starts a drag.
    return rect && Engine::RectTransformUtility::RectangleContainsScreenPoint(rect, screenPoint);
}

void TouchPad::OnFingerDown(int fingerId, const Vector2& position) {
    pointerId_ = fingerId;
    // The first step is measured from the landing point; a position left from an earlier drag
    // would make the view jump.
    pointerOld_ = position;
    pressed_ = true;
}

void TouchPad::OnFingerUp() { pressed_ = false; }

void TouchPad::UpdateVirtualAxes(const Vector3& v) { inputVector_ = Vector3(v.x, v.y, 0); }

void TouchPad::Update() {
    if (pressed_) {
        Vector2 position;
        bool found = true;
        // Negative ids mean the mouse, as PressCheck passes -1; other ids are looked up among the
        // current touches.
        if (pointerId_ < 0) {
            Vector3 m = Input::mousePosition();
            position = Vector2(m.x, m.y);
        } else {
            found = false;
            for (const Engine::Touch& t : Input::touches())
                if (t.fingerId == pointerId_) {
                    position = t.position;
                    found = true;
                    break;
                }
        }
        if (found) {
            touchDist_ = position - pointerOld_;
            pointerOld_ = position;
            // Checked after the step is measured, so the motion of the lifting frame still counts.
            // Moving from x 100 to 112 at sensitivity 0.5 gives an input of 6.
            ReleaseCheck();
        } else {
            // The finger is gone without lifting: let go, no motion.
            touchDist_ = Vector2::zero;
            pressed_ = false;
        }
    } else {
        touchDist_ = Vector2::zero;
        PressCheck();
    }
    float s = GameSettings::Sensitivity().value();
    UpdateVirtualAxes(Vector3(touchDist_.x * s, touchDist_.y * s, 0));
}

void TouchPad::ReleaseCheck() {
    if (Input::touchCount() > 0) {
        for (const Engine::Touch& t : Input::touches())
            if (t.fingerId == pointerId_ && (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled))
                pressed_ = false;
        return;
    }
    if (Input::GetMouseButtonUp(0)) pressed_ = false;
}

void TouchPad::PressCheck() {
    if (Input::touchCount() > 0) {
        for (const Engine::Touch& t : Input::touches())
            if (t.phase == TouchPhase::Began && Inside(t.position)) {
                OnFingerDown(t.fingerId, t.position);
                return;
            }
        // While there are touches the mouse is not consulted, even if none of them landed inside.
        return;
    }
    if (Input::GetMouseButtonDown(0)) {
        Vector3 m = Input::mousePosition();
        Vector2 position(m.x, m.y);
        if (Inside(position)) OnFingerDown(-1, position);
    }
}

void TouchPad::OnDisable() {
    pressed_ = false;
    // Update no longer runs to replace the vector, so a reader would otherwise keep getting the
    // last drag.
    inputVector_ = Vector3::zero;
}

}  // namespace GameCore::UI
