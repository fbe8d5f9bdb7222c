#pragma once
// Pushes the loose bodies the character walks into, with a force growing with the planar
// speed of the move. Carts lower PushForce while they are pushed.
#include "Amble/PlayerModule.h"
#include "engine/physics/ControllerColliderHit.h"

namespace Amble {

class RigidbodyPushModule : public PlayerModule {
public:
    float PushForce = 10.0f;

    void Initialize() override;
    void OnDestroy() override;
    void Fields(Engine::FieldVisitor& f) override;

private:
    void OnCollision(Engine::ControllerColliderHit hit);
    bool subscribed_ = false;
};

}  // namespace Amble
