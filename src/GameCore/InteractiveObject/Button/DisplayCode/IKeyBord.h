#pragma once
// A keypad as its keys see it.

namespace GameCore::InteractiveObject::Button::DisplayCode {

class IKeyBord {
public:
    virtual ~IKeyBord() = default;
    // A digit key pressed.
    virtual void ButtonAction(int message) = 0;
    virtual void ButtonEnter() = 0;
    virtual void ButtonClear() = 0;
};

}  // namespace GameCore::InteractiveObject::Button::DisplayCode
