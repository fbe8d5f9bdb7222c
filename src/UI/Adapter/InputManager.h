#pragma once
// The per-frame input of the player: the movement and look vectors that the current input
// adapter writes and the first-person controller, its ladder module and the look-around of
// hiding places read. Static, shared by every scene.
#include <optional>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "GameCore/Statics/GameStatics.h"

class InputManager {
    friend struct ::GameCore::GameStatics;
public:
    InputManager() = delete;

    // An axis switched off reads 0 in every vector written from then on.
    static inline bool HorizontalMovement = true;
    static inline bool VerticalMovement = true;
    static inline bool HorizontalLook = true;
    static inline bool VerticalLook = true;

    // The screen density the look input is tuned for.
    static constexpr int targetDPI = 320;
    // targetDPI / the screen's dpi, taken once when first asked for.
    static float DPIKoeff();
    // targetDPI / dpi; 1 for a screen that reports no density (dpi 0 or less, or not a number),
    // which would otherwise make every look vector infinite.
    static float DPIKoeffFor(float dpi);

    // x sideways, y 0, z forward.
    static Engine::Vector3 MovementInput() { return movementInput_; }
    // Raises GameEventManager::OnPlayerMove when a non-zero vector follows a zero one.
    static void SetMovementInput(const Engine::Vector3& v);
    // x yaw, y pitch, scaled by DPIKoeff.
    static Engine::Vector2 MouseInput() { return mouseInput_; }
    // Raises GameEventManager::OnPlayerMoveCamera when a non-zero vector follows a zero one.
    static void SetMouseInput(const Engine::Vector2& v);
    // true switches both movement (or both look) axes on; false changes nothing.
    static void ActiveAll(bool move, bool look);

private:
    static inline Engine::Vector3 movementInput_{0, 0, 0};
    static inline Engine::Vector2 mouseInput_{0, 0};
    static inline std::optional<float> dpiKoeff_;
};
