/*
 * Turns the on-screen stick and the touch pad into movement and look vectors. Both widgets arrive
 * through OnJoysticksInited, listened to from Awake to OnDestroy; until then the getters return
 * zero and Prepare changes nothing. The pad's motion is already scaled by TouchPad, so it is
 * passed on as it is.
 */
#include "UI/Adapter/AndoridAdapter.h"

#include "GameCore/Events/UIEventManager.h"
#include "UI/Adapter/TouchPad.h"
#include "UI/Widgets/JoystickWidget.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace GameCore::UI::Adapter {

ENGINE_REGISTER(AndoridAdapter, "GameCore.UI.Adapter.AndoridAdapter").Base("GameCore.UI.Adapter.Adapter");

using Handler = Action<::UI::Widgets::JoystickWidget*, TouchPad*>;

void AndoridAdapter::Awake() {
    UIEventManager::OnJoysticksInited.Subscribe(Handler(this, &AndoridAdapter::OnJoysticksInited));
}

void AndoridAdapter::OnDestroy() {
    // Has to name the same object and method as the subscription in Awake.
    UIEventManager::OnJoysticksInited.UnSubscribe(Handler(this, &AndoridAdapter::OnJoysticksInited));
}

void AndoridAdapter::OnJoysticksInited(::UI::Widgets::JoystickWidget* stick, TouchPad* pad) {
    _joystick.Reset(stick);
    _touchPad.Reset(pad);
    FillAnchors();
}

void AndoridAdapter::FillAnchors() {
    TouchPad* pad = _touchPad.get();
    if (!pad) return;
    if (Engine::RectTransform* rect = pad->rectFrame.get()) {
        // A sizeDelta of zero adds nothing to the size given by the anchors, and a zero position
        // removes any offset from them.
        rect->set_sizeDelta(Engine::Vector2(0, 0));
        rect->set_anchoredPosition(Engine::Vector2(0, 0));
    }
}

Engine::Vector3 AndoridAdapter::GetMovementInput() {
    ::UI::Widgets::JoystickWidget* stick = _joystick.get();
    if (!stick) return Engine::Vector3::zero;
    Engine::Vector2 v = stick->Input();
    // The stick's vertical axis becomes forward: (0.5, 1) gives (0.5, 0, 1).
    return {v.x, 0.0f, v.y};
}

Engine::Vector2 AndoridAdapter::GetRotateInput() {
    TouchPad* pad = _touchPad.get();
    if (!pad) return {0.0f, 0.0f};
    Engine::Vector3 v = pad->GetInputVector();
    return {v.x, v.y};
}

void AndoridAdapter::Prepare() {
    if (::UI::Widgets::JoystickWidget* stick = _joystick.get()) stick->gameObject()->SetActive(true);
    FillAnchors();
}

}  // namespace GameCore::UI::Adapter
