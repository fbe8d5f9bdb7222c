#pragma once
// The touch adapter: the on-screen stick moves (x sideways, z forward), the touch pad looks.
// It takes both from UIEventManager::OnJoysticksInited and lets the pad fill its anchors.
#include "UI/Adapter/Adapter.h"
#include "engine/core/Ref.h"

namespace UI::Widgets {
class JoystickWidget;
}

namespace GameCore::UI {
class TouchPad;
}

namespace GameCore::UI::Adapter {

class AndoridAdapter : public Adapter {
public:
    Engine::Vector2 GetRotateInput() override;
    Engine::Vector3 GetMovementInput() override;
    // Shows the stick and lets the pad fill its anchors again.
    void Prepare() override;

    ::UI::Widgets::JoystickWidget* Joystick() const { return _joystick.get(); }
    TouchPad* Pad() const { return _touchPad.get(); }

protected:
    // Listening from creation: the sticks announce themselves when they start, which may come
    // before this adapter's own start.
    void Awake() override;
    void OnDestroy() override;

private:
    void OnJoysticksInited(::UI::Widgets::JoystickWidget* stick, TouchPad* pad);
    void FillAnchors();

    Engine::Ref<TouchPad> _touchPad;
    Engine::Ref<::UI::Widgets::JoystickWidget> _joystick;
};

}  // namespace GameCore::UI::Adapter
