#pragma once
// Turns the player's crouch changes into UIEventManager::OnPlayerPoseChanged, and sets the
// player's footstep volume to 0.5 while crouching and 1 otherwise.
// What exists now: the declaration; the behaviour comes with the in-game screen.
#include "engine/core/Component.h"

namespace GameCore::UI {

class InitEventController : public Engine::Behaviour {
public:
    void Start() override;
    void OnCrouch(bool isCrouching);
};

}  // namespace GameCore::UI
