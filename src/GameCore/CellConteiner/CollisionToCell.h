#pragma once
// Pulses a cell when the player's body bumps into this object: true, then false at once, so
// listeners of changes see both and Value ends false.
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/InteractiveObject/ICollisionAction.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore::CommonSystem {

class CollisionToCell : public Engine::Behaviour, public InteractiveObject::ICollisionAction {
public:
    Engine::Ref<BoolCellContainer> _isInCollision;

    void Fields(Engine::FieldVisitor& f) override;
    void OnCharacterCollision(const Engine::ControllerColliderHit& hit) override;
};

}  // namespace GameCore::CommonSystem
