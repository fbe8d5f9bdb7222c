#pragma once
// The on-screen stick. Declared for UIEventManager::OnJoysticksInited; its input handling
// comes with the input adapters.
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace UI::Widgets {

class JoystickWidget : public Engine::Behaviour {
public:
    Engine::Vector2 Input() const { return input_; }
    bool Pressed() const { return pressed_; }

protected:
    Engine::Vector2 input_{0, 0};
    bool pressed_ = false;
};

}  // namespace UI::Widgets
