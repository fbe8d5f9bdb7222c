/*
 * Holds the references, the icon list and the latest action of the interaction button under a name
 * that scenes can use.
 */
#include "UI/InGame/InGameInteraction.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace GameCore::UI::InGame {

ENGINE_REGISTER(InGameInteraction, "GameCore.UI.InGame.InGameInteraction")
    .Base("GameCore.UI.Core.UISimpleElement")
    .Op("PerformAction", &InGameInteraction::PerformAction);

void InGameInteraction::Fields(Engine::FieldVisitor& f) {
    UISimpleElement::Fields(f);
    f("button", button);
    // Each entry pairs an icon type with an object. ButtonRectFrame is static and is not among the
    // visited fields.
    f("IconsCounteiner", IconsCounteiner);
}

void InGameInteraction::Init() {}
void InGameInteraction::DeInit() {}
// Only the action is kept, replacing the earlier one.
void InGameInteraction::SetAction(Action<> a, InteractiveObject::ActionIconType, bool) { action = std::move(a); }
void InGameInteraction::PerformAction() {}

}  // namespace GameCore::UI::InGame
