#pragma once
// The older inventory bar, as scenes and callers name it; it shows nothing.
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
