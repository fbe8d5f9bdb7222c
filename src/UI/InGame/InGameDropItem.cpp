/*
 * Holds the references and the action of the drop button, registered by name so that scenes can
 * refer to it.
 */
#include "UI/InGame/InGameDropItem.h"

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace GameCore::UI::InGame {

ENGINE_REGISTER(InGameDropItem, "GameCore.UI.InGame.InGameDropItem")
    .Base("GameCore.UI.Core.UISimpleElement")
    .Op("PerformAction", &InGameDropItem::PerformAction);

void InGameDropItem::Fields(Engine::FieldVisitor& f) {
    // The base fields go first; without this call useCanvas would not be visited.
    UISimpleElement::Fields(f);
    f("icon", icon);
    f("button", button);
}

void InGameDropItem::Init() {}
void InGameDropItem::DeInit() {}
// A new action replaces the one stored before. The icon and the flag are accepted but not kept.
void InGameDropItem::SetButton(Action<> a, InteractiveObject::ActionIconType, bool) { action = std::move(a); }
void InGameDropItem::PerformAction() {}

}  // namespace GameCore::UI::InGame
