#pragma once
// The older inventory bar: its item views follow the inventory's slot contents and selection,
// and a tapped view selects its slot.
// What exists now: the declaration; the views come with the inventory views.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "GameCore/Statics/GameStatics.h"

namespace UI::Inventory {

class UIInventory : public Engine::Behaviour {
    friend struct ::GameCore::GameStatics;
public:
    static UIInventory* Inst() { return inst_.get(); }

    void Start() override;

private:
    static inline Engine::Ref<UIInventory> inst_;
};

}  // namespace UI::Inventory
