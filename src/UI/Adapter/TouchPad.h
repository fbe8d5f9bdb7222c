#pragma once
// The look-around touch surface. Declared for UIEventManager::OnJoysticksInited; its input
// handling comes with the input adapters.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace GameCore::UI {

class TouchPad : public Engine::Behaviour {
public:
    // z is always 0.
    Engine::Vector3 GetInputVector() const { return inputVector_; }
    bool Pressed() const { return pressed_; }

protected:
    Engine::Vector3 inputVector_{0, 0, 0};
    bool pressed_ = false;
};

}  // namespace GameCore::UI
