#include "UI/Widgets/JoystickWidget.h"

#include "engine/core/TypeRegistry.h"

namespace UI::Widgets {

ENGINE_REGISTER(JoystickWidget, "UI.Widgets.JoystickWidget").Base("Engine.Behaviour");

}  // namespace UI::Widgets
