/*
 * Turns one pointer's press, drag and release into a vector of length 0 to 1. A press records the
 * pointer's id, and drags with that id then write input_. The release hands input_ to OnRelease
 * and clears it. Press and drag both convert the screen point through ToLocal, so they measure in
 * the same space.
 */
#include "UI/Widgets/JoystickWidget.h"

#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace UI::Widgets {

using Engine::Vector2;
using Engine::Vector3;

ENGINE_REGISTER(JoystickWidget, "UI.Widgets.JoystickWidget").Base("Engine.Behaviour");

void JoystickWidget::Fields(Engine::FieldVisitor& f) {
    f("_background", _background);
    f("_stick", _stick);
    f("_cg", _cg);
    f("Invisible", Invisible);
    f("IgnoreRangeRelative", IgnoreRangeRelative);
    f("FollowTap", FollowTap);
}

void JoystickWidget::Awake() {
    // The widget whose Awake ran last is the one Instance() returns.
    instance_.Reset(this);
    if (Invisible)
        if (Engine::CanvasGroup* cg = _cg.get()) cg->set_alpha(0);
}

bool JoystickWidget::ToLocal(const Engine::PointerEventData& eventData, Vector2& local) const {
    auto* own = GetComponent<Engine::RectTransform>();
    return own && Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(own, eventData.position,
                                                                                   eventData.pressEventCamera, local);
}

void JoystickWidget::OnPointerDown(Engine::PointerEventData& eventData) {
    if (pressed_) return;
    Engine::RectTransform* background = _background.get();
    Engine::RectTransform* stick = _stick.get();
    if (!background || !stick) return;
    if (_firstPointerDown) {
        _firstPointerDown = false;
        stick->transform()->set_localPosition(Vector3::zero);
        // Half the difference of the widths is how far the stick can move with its edge still
        // inside: widths 200 and 80 give 60.
        _radius = (background->rect().width - stick->rect().width) * 0.5f;
    }
    _pointerId = eventData.pointerId;
    Vector2 local;
    if (ToLocal(eventData, local)) background->transform()->set_localPosition(Vector3(local.x, local.y, 0));
    background->gameObject()->SetActive(true);
    stick->gameObject()->SetActive(true);
    stick->set_anchoredPosition(Vector2::zero);
    pressed_ = true;
}

void JoystickWidget::OnInitializePotentialDrag(Engine::PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void JoystickWidget::OnDrag(Engine::PointerEventData& eventData) {
    if (eventData.pointerId != _pointerId) return;
    Engine::RectTransform* background = _background.get();
    Engine::RectTransform* stick = _stick.get();
    if (!background || !stick || !(_radius > 0)) return;
    Vector2 local;
    if (!ToLocal(eventData, local)) return;
    Vector3 origin = background->transform()->localPosition();
    Vector2 delta = local - Vector2(origin.x, origin.y);
    float length = delta.magnitude();
    // A length near zero has no usable direction, and dividing by it could give invalid numbers.
    Vector2 direction = length > 0.00001f ? delta / length : Vector2::zero;
    if (FollowTap && length > _radius) {
        // With a radius of 60 and the finger 90 to the right, the background moves 30 and the
        // stick sits 60 out, so the input is (1, 0).
        Vector2 shift = direction * (length - _radius);
        background->transform()->set_localPosition(origin + Vector3(shift.x, shift.y, 0));
    }
    if (delta.sqrMagnitude() > _radius * _radius) delta = direction * _radius;
    // With the default 0.1 and a radius of 60, offsets below 6 become zero. Larger ones are not
    // rescaled, so the input starts near 0.1.
    if (delta.magnitude() < IgnoreRangeRelative * _radius) delta = Vector2::zero;
    stick->set_anchoredPosition(delta);
    input_ = delta / _radius;
}

void JoystickWidget::OnPointerUp(Engine::PointerEventData& eventData) {
    if (!pressed_ || eventData.pointerId != _pointerId) return;
    _pointerId = 0;
    // Runs before the reset, so a handler gets the last input and still sees Pressed() as true.
    if (OnRelease) OnRelease(input_);
    pressed_ = false;
    input_ = Vector2::zero;
    Center();
}

// Ends a press without calling OnRelease.
void JoystickWidget::OnDisable() {
    pressed_ = false;
    input_ = Vector2::zero;
    Center();
}

void JoystickWidget::Center() {
    if (Engine::RectTransform* stick = _stick.get()) stick->set_anchoredPosition(Vector2::zero);
    if (Engine::RectTransform* background = _background.get()) background->set_anchoredPosition(Vector2::zero);
}

}  // namespace UI::Widgets
