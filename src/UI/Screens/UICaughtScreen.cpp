/*
 * Registers the screen's type, which adds nothing to UISimpleElement.
 */
#include "UI/Screens/UICaughtScreen.h"

#include "engine/core/TypeRegistry.h"

namespace GameCore::UI {

ENGINE_REGISTER(UICaughtScreen, "GameCore.UI.UICaughtScreen").Base("GameCore.UI.Core.UISimpleElement");

}  // namespace GameCore::UI
