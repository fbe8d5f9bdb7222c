#pragma once
// A keypad key: a press runs its effect on the keypad and sinks the key to targetZ, from which
// it springs back. The enter and clear keys are its subclasses.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace GameCore::InteractiveObject::Button::DisplayCode {

class IKeyBord;

class InteractiveButton : public Engine::Behaviour {
public:
    float targetZ = 0;
    bool playAnim = false;
    float time = 0.05f;  // smooth time of the press
    int _keyValue = 0;
    Engine::Vector3 StartPos, target, currentTarget, velocity;

    void SetKeybord(IKeyBord* keybord) { _keybord = keybord; }
    IKeyBord* Keybord() const { return _keybord; }

    // The key's effect.
    virtual void Action();
    // The effect and the press animation.
    void EnterButton();

    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;
    void Update() override;

protected:
    IKeyBord* _keybord = nullptr;  // set by the keypad, which outlives its keys' use
};

class InteractiveButtonEnter : public InteractiveButton {
public:
    void Action() override;
};

class InteractiveButtonExit : public InteractiveButton {
public:
    void Action() override;
};

}  // namespace GameCore::InteractiveObject::Button::DisplayCode
