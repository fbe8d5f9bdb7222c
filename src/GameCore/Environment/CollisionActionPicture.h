#pragma once
// A picture that hangs still until its cell fires, then falls (optionally through the player).
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "Tidepool/Disposable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Collider;
class Rigidbody;
}  // namespace Engine

namespace GameCore::Environment {

class CollisionActionPicture : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Rigidbody> mRigidbody;
    Engine::Ref<BoolCellContainer> isDone;
    Engine::Ref<Engine::Collider> triggerCollider;  // may be absent
    bool turnCollisionsOff = false;

    // The body falls exactly when state holds, and is kinematic exactly when it does not.
    void SetGravity(bool state);

    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnDone(bool value);
    Tidepool::Disposable binding_;
};

}  // namespace GameCore::Environment
