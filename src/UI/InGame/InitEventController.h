#pragma once
// The in-game screen's link from the player's crouch changes to the interface and his footstep
// volume, as scenes and callers name it; it has no behaviour.
#include "engine/core/Component.h"

namespace GameCore::UI {

class InitEventController : public Engine::Behaviour {
public:
    void Start() override;
    void OnCrouch(bool isCrouching);
};

}  // namespace GameCore::UI
