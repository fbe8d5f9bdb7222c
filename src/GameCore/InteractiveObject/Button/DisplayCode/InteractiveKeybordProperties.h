#pragma once
// A keypad's authored signals and its prompts at the keypad and away from it.
#include "GameCore/InteractiveObject/Button/DisplayCode/NumpadSignal.h"
#include "GameCore/InteractiveObject/VisualObjectInformation.h"

namespace GameCore::InteractiveObject::Button::DisplayCode {

struct InteractiveKeybordProperties {
    NumpadSignal ErrorSignal;
    NumpadSignal EnterSignal;
    VisualObjectInformation _active;
    VisualObjectInformation _sleep;

    void Fields(Engine::FieldVisitor& f) {
        f("ErrorSignal", ErrorSignal);
        f("EnterSignal", EnterSignal);
        f("_active", _active);
        f("_sleep", _sleep);
    }
};

}  // namespace GameCore::InteractiveObject::Button::DisplayCode
