#pragma once
// A zone that reports a cart: its cell is true while a solid collider of a cart is inside.
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore::InteractiveObject {

class TriggerCart : public Engine::Behaviour {
public:
    Engine::Ref<BoolCellContainer> _isActive;

    void Fields(Engine::FieldVisitor& f) override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

private:
    void Write(Engine::Collider* other, bool inside);
};

}  // namespace GameCore::InteractiveObject
