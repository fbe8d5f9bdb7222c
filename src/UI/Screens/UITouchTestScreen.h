#pragma once
// A test panel for touch settings, as scenes and callers name it; it shows nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace Engine

class UITouchTestScreen : public Engine::Behaviour {
public:
    void Fields(Engine::FieldVisitor& f) override;

    Engine::Ref<Engine::Button> Exit;
    Engine::Ref<Engine::GameObject> Setting;
    Engine::Ref<Engine::Slider> _circleSize;
    Engine::Ref<Engine::Slider> _speed;
    Engine::Ref<Engine::Slider> _speedInterpolation;
    Engine::Ref<Engine::Text> _circleSizeValue;
    Engine::Ref<Engine::Text> _speedValue;
    Engine::Ref<Engine::Text> _speedInterpolationValue;
};
