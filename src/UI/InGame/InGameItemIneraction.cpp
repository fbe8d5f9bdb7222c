/*
 * Holds the references, icons and latest action of the held-item button. The class lives in the
 * global namespace, and its registered name accordingly has no namespace prefix.
 */
#include "UI/InGame/InGameItemIneraction.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER(InGameItemIneraction, "InGameItemIneraction")
    .Base("GameCore.UI.Core.UISimpleElement")
    .Op("PerformAction", &InGameItemIneraction::PerformAction);

void InGameItemIneraction::Fields(Engine::FieldVisitor& f) {
    UISimpleElement::Fields(f);
    f("button", button);
    f("IconsCounteiner", IconsCounteiner);
}

void InGameItemIneraction::Init() {}
void InGameItemIneraction::DeInit() {}
// Takes no availability flag; the icon is accepted but not kept.
void InGameItemIneraction::SetAction(GameCore::Action<> a, GameCore::InteractiveObject::ActionIconType) {
    action = std::move(a);
}
void InGameItemIneraction::PerformAction() {}
