#pragma once
// Moves its kinematic body back and forth along Movement and turns it at Rotation degrees per
// second, on every physics step: a test bed for the player's carrying by moving bodies.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Rigidbody;
}

namespace Amble {

class Platform : public Engine::Behaviour {
public:
    Engine::Vector3 Movement;
    // Oscillations per two seconds.
    float Frequency = 1.0f;
    Engine::Vector3 Rotation;

    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;
    void FixedUpdate() override;

private:
    Engine::Ref<Engine::Rigidbody> body_;
    float startTime_ = 0;
};

}  // namespace Amble
