#pragma once
// The HUD's bar of three inventory slot views: it follows the inventory's slot contents,
// selection, slot count and the inventory-full cue, and a tapped slot asks
// Inventory::ChangeSelectedSlot.
// What exists now: the declaration; the slot views come with the inventory views.
#include "UI/Core/UISimpleElement.h"

namespace Engine {
class Transform;
}

namespace GameCore::UI::InGame {

class InGameInventory : public Core::UISimpleElement {
public:
    void InitSlots();
    void Fields(Engine::FieldVisitor& f) override;

    Engine::Ref<Engine::Transform> containerTransform;
};

}  // namespace GameCore::UI::InGame
