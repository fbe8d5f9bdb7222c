/*
 * Start publishes the component through a static reference; the last one started wins.
 */
#include "UI/Inventory/UIInventory.h"

#include "engine/core/TypeRegistry.h"

namespace UI::Inventory {

ENGINE_REGISTER(UIInventory, "UI.Inventory.UIInventory").Base("Engine.Behaviour");

void UIInventory::Start() { inst_.Reset(this); }

}  // namespace UI::Inventory
