#pragma once
// Picks up a loose body in front of the camera with the "Pick Up" button (read from the
// platform's input whatever the controller's controls say) and steers it towards a point
// MaxPickupDistance ahead, turning it as the camera turns; the same button drops it.
#include <string>

#include "Amble/PlayerModule.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"

namespace Engine {
class Rigidbody;
}

namespace Amble {

class PickUpModule : public PlayerModule {
public:
    float MaxPickupDistance = 2.0f;
    float MaxPickupMass = 5.0f;
    float MoveForce = 5.0f;
    std::string PickUpButton = "Pick Up";

    Engine::Rigidbody* Target() const { return target.get(); }

    void AfterUpdate() override;
    void Fields(Engine::FieldVisitor& f) override;

private:
    Engine::Ref<Engine::Rigidbody> target;
    Engine::Quaternion originalRotation;
};

}  // namespace Amble
