#pragma once
// Mirrors the player standing in this trigger volume into a container's Value (a direct write:
// the cell follows at the container's next per-frame update).
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore::CommonSystem {

class TriggerToCell : public Engine::Behaviour {
public:
    Engine::Ref<BoolCellContainer> _isInTrigger;

    void Fields(Engine::FieldVisitor& f) override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

private:
    void Write(Engine::Collider* other, bool inside);
};

}  // namespace GameCore::CommonSystem
