#include "UI/Screens/UINewCaughtScreen.h"

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace GameCore::UI {

ENGINE_REGISTER(UINewCaughtScreen, "GameCore.UI.UINewCaughtScreen").Base("GameCore.UI.Core.UISimpleElement");

void UINewCaughtScreen::Fields(Engine::FieldVisitor& f) {
    UISimpleElement::Fields(f);
    f("respawnText", respawnText);
}

void UINewCaughtScreen::OnEnable() {}
void UINewCaughtScreen::InitializeTimer() {}
void UINewCaughtScreen::TimeIsOver() {}

}  // namespace GameCore::UI
