/*
 * Stores the movement and look vectors and raises an event when either leaves zero. Both setters
 * test for that change first, while the previous vector is still stored, and then apply the axis
 * switches, with the density scaling before them for look.
 */
#include "UI/Adapter/InputManager.h"

#include <cmath>

#include "GameCore/Events/GameEventManager.h"
#include "engine/app/Screen.h"

namespace {
// Compared with squared magnitudes, so vectors shorter than 0.00001 count as zero.
constexpr float kZeroSqr = 0.00001f * 0.00001f;
}

float InputManager::DPIKoeffFor(float dpi) {
    // The negated test also catches NaN, which fails every comparison.
    if (!(dpi > 0.0f) || !std::isfinite(dpi)) return 1.0f;
    // A 160 dpi screen gives 2, a 640 dpi one 0.5.
    return static_cast<float>(targetDPI) / dpi;
}

float InputManager::DPIKoeff() {
    if (!dpiKoeff_) dpiKoeff_ = DPIKoeffFor(Engine::Screen::dpi());
    return *dpiKoeff_;
}

void InputManager::SetMovementInput(const Engine::Vector3& v) {
    if (movementInput_.sqrMagnitude() < kZeroSqr && v.sqrMagnitude() >= kZeroSqr)
        GameCore::GameEventManager::OnPlayerMove.Invoke();
    movementInput_ = v;
    if (!HorizontalMovement) movementInput_.x = 0;
    if (!VerticalMovement) movementInput_.z = 0;
}

void InputManager::SetMouseInput(const Engine::Vector2& v) {
    if (mouseInput_.sqrMagnitude() < kZeroSqr && v.sqrMagnitude() >= kZeroSqr)
        GameCore::GameEventManager::OnPlayerMoveCamera.Invoke();
    mouseInput_ = v * DPIKoeff();
    if (!HorizontalLook) mouseInput_.x = 0;
    if (!VerticalLook) mouseInput_.y = 0;
}

void InputManager::ActiveAll(bool move, bool look) {
    if (move) HorizontalMovement = VerticalMovement = true;
    if (look) HorizontalLook = VerticalLook = true;
}
