/*
 * Announces the two stick controls of the HUD once, at start, so that listeners need no reference
 * to this element.
 */
#include "UI/InGame/InGameJoystick.h"

#include "GameCore/Events/UIEventManager.h"
#include "UI/Adapter/TouchPad.h"
#include "UI/Widgets/JoystickWidget.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::UI::InGame {

ENGINE_REGISTER(InGameJoystick, "GameCore.UI.InGame.InGameJoystick").Base("GameCore.UI.Core.UISimpleElement");

void InGameJoystick::Fields(Engine::FieldVisitor& f) {
    Core::UISimpleElement::Fields(f);
    f("_touchPad", _touchPad);
    f("_joystick", _joystick);
}

// Listeners must have subscribed by now to receive the controls. A reference left unset is passed
// on as null.
void InGameJoystick::Start() { UIEventManager::OnJoysticksInited.Invoke(_joystick.get(), _touchPad.get()); }

}  // namespace GameCore::UI::InGame
