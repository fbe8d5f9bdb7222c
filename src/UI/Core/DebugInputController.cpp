/*
 * Polls three named buttons on every update and passes a press to the inventory as a slot change.
 */
#include "UI/Core/DebugInputController.h"

#include "GameCore/Item/Inventory/Inventory.h"
#include "GameCore/Item/StartUp.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"

namespace UI::Core {

ENGINE_REGISTER(DebugInputController, "UI.Core.DebugInputController").Base("Engine.Behaviour");

void DebugInputController::Update() {
    using Slot = GameCore::Item::Inventory::SlotPosition;
    GameCore::Item::StartUp* root = GameCore::Item::StartUp::Instance();
    // The root or its inventory may be absent, and input is then ignored.
    if (!root || !root->Inventory()) return;
    GameCore::Item::Inventory& inventory = *root->Inventory();
    static constexpr const char* kButtons[] = {"Slot 1", "Slot 2", "Slot 3"};
    // Slot values start at 1 while the index starts at 0: "Slot 3" has i = 2 and needs a
    // SlotsCount of at least 3, so with two slots it does nothing.
    for (int i = 0; i < 3; ++i)
        if (Engine::Input::GetButtonDown(kButtons[i]) && i + 1 <= inventory.SlotsCount())
            inventory.ChangeSelectedSlot(static_cast<Slot>(i + 1));
}

}  // namespace UI::Core
