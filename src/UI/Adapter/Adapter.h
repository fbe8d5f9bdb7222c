#pragma once
// One source of the player's per-frame input; AdaptersConfig feeds the current one into
// InputManager.
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace GameCore::UI::Adapter {

class Adapter : public Engine::Behaviour {
public:
    // Shows or hides the adapter's own object (and with it its on-screen controls).
    virtual void SetActiveUI(bool active);
    // x yaw, y pitch.
    virtual Engine::Vector2 GetRotateInput() = 0;
    // x sideways, y 0, z forward.
    virtual Engine::Vector3 GetMovementInput() = 0;
    // Made current.
    virtual void Prepare() {}
};

}  // namespace GameCore::UI::Adapter
