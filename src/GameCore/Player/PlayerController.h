#pragma once
// The legacy rigid-body player's input side: once a frame it turns the movement input and the
// look deltas into a movement direction and rotations for its PlayerMotor, and toggles the
// crouch when the left control key is released. Whoever drives it writes the movement input
// and the look deltas.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace GameCore {

class PlayerMotor;

class PlayerController : public Engine::Behaviour {
public:
    float mouseSensitivity = 1.0f;
    Engine::Ref<PlayerMotor> Motor;
    Engine::Vector2 movementInput{0, 0};
    float _yRot = 0;  // vertical look delta
    float _xRot = 0;  // horizontal look delta

    void Fields(Engine::FieldVisitor& f) override;
    void Awake() override;
    void Update() override;

private:
    Engine::Vector3 _vectorHor;
    Engine::Vector3 _vectorVer;
    Engine::Vector3 _velocity;
    Engine::Vector3 _rotation;
    Engine::Vector3 _rotationCam;
};

}  // namespace GameCore
