/*
 * Registers the inventory bar and exposes its container reference to the field visitor.
 */
#include "UI/InGame/InGameInventory.h"

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::UI::InGame {

ENGINE_REGISTER(InGameInventory, "GameCore.UI.InGame.InGameInventory").Base("GameCore.UI.Core.UISimpleElement");

void InGameInventory::Fields(Engine::FieldVisitor& f) {
    // Keeps the inherited useCanvas among the visited fields.
    UISimpleElement::Fields(f);
    f("containerTransform", containerTransform);
}

void InGameInventory::InitSlots() {}

}  // namespace GameCore::UI::InGame
