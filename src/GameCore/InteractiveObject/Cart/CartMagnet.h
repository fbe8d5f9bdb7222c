#pragma once
// A bay that catches a cart rolling in: the cart turns kinematic and is pulled to the target,
// then released and carried, faster and faster, to the drop point, where the magnet switches
// itself off and gives the cart back to physics. A cart leaving the bay while it is pulled is
// dropped at once; a disabled magnet ignores its volume.
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Transform;
}

namespace GameCore::InteractiveObject {

class Cart;

class CartMagnet : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> targetTransform;
    Engine::Ref<Engine::Transform> DropTarget;
    // Both the drop's acceleration (m/s²) and the speed at which it stops accelerating (m/s).
    float DropTime = 1;
    // The pull's speed, m/s.
    float LocalTime = 1;
    float Distance = 0.5f;
    Engine::Ref<Cart> _cart;
    Engine::Ref<BoolCellContainer> isDrop;
    float _currentSpeed = 0;

    void Fields(Engine::FieldVisitor& f) override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerStay(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

private:
    bool Dropping() const;
    void SetKinematic(bool kinematic);
    static Cart* CartOf(Engine::Collider* other);

    // The physics step of the last pull: several colliders staying pull once per step.
    float lastPull_ = -1;
};

}  // namespace GameCore::InteractiveObject
