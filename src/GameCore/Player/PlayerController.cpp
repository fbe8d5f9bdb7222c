/*
 * Update hands its results to the PlayerMotor found in Awake, and the motor stores them until its
 * own physics step uses them. Without a motor, Update does nothing.
 */
#include "GameCore/Player/PlayerController.h"

#include "GameCore/Player/PlayerMotor.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"

namespace GameCore {

ENGINE_REGISTER(PlayerController, "GameCore.PlayerController").Base("Engine.Behaviour");

using Engine::Vector3;

void PlayerController::Fields(Engine::FieldVisitor& f) { f("mouseSensitivity", mouseSensitivity); }

void PlayerController::Awake() { Motor.Reset(GetComponent<PlayerMotor>()); }

void PlayerController::Update() {
    PlayerMotor* motor = Motor.get();
    if (!motor) return;
    _vectorHor = transform()->right() * movementInput.x;
    _vectorVer = transform()->forward() * movementInput.y;
    Vector3 sum = _vectorHor + _vectorVer;
    float len = sum.magnitude();
    // Any real input becomes a direction of length 1: input (1, 1) has length 1.41 and is divided
    // by it, so diagonals are no faster. Below 1e-5 the result is zero, which avoids dividing by
    // almost nothing.
    _velocity = len > 1e-5f ? sum / len : Vector3::zero;
    motor->Move(_velocity);
    _rotation = Vector3(0, _xRot * mouseSensitivity, 0);
    motor->Rotate(_rotation);
    _rotationCam = Vector3(_yRot * mouseSensitivity, 0, 0);
    // Negated, so a positive _yRot gives a negative turn about the camera's x axis.
    motor->CameraRotate(-_rotationCam);
    if (Engine::Input::GetKeyUp(Engine::KeyCode::LeftControl)) motor->ChangeState();
    motor->UpdateInput(movementInput.x, movementInput.y);
}

}  // namespace GameCore
