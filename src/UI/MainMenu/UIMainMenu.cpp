/*
 * Registers the main-menu element by name; its Start is empty and does nothing.
 */
#include "UI/MainMenu/UIMainMenu.h"

#include "engine/core/TypeRegistry.h"

namespace GameCore::UI {

ENGINE_REGISTER(UIMainMenu, "GameCore.UI.UIMainMenu").Base("GameCore.UI.Core.UISimpleElement");

void UIMainMenu::Start() {}

}  // namespace GameCore::UI
