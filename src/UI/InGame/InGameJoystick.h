#pragma once
// The HUD element of the sticks: the movement stick and the look pad, handed to the input
// adapters and the tutorial through UIEventManager::OnJoysticksInited when it starts.
#include "UI/Core/UISimpleElement.h"
#include "engine/core/Ref.h"

namespace UI::Widgets {
class JoystickWidget;
}

namespace GameCore::UI {
class TouchPad;
}

namespace GameCore::UI::InGame {

class InGameJoystick : public Core::UISimpleElement {
public:
    Engine::Ref<TouchPad> _touchPad;
    Engine::Ref<::UI::Widgets::JoystickWidget> _joystick;

    void Fields(Engine::FieldVisitor& f) override;

protected:
    void Start() override;
};

}  // namespace GameCore::UI::InGame
