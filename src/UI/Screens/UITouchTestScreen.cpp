/*
 * Registers the panel as an engine behaviour and passes its eight references to a field visitor,
 * each with its own name, so that a visitor can reach them by that name.
 */
#include "UI/Screens/UITouchTestScreen.h"

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER(UITouchTestScreen, "UITouchTestScreen").Base("Engine.Behaviour");

void UITouchTestScreen::Fields(Engine::FieldVisitor& f) {
    f("Exit", Exit);
    f("Setting", Setting);
    f("_circleSize", _circleSize);
    f("_speed", _speed);
    f("_speedInterpolation", _speedInterpolation);
    f("_circleSizeValue", _circleSizeValue);
    f("_speedValue", _speedValue);
    f("_speedInterpolationValue", _speedInterpolationValue);
}
