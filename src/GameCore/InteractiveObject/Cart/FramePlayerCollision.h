#pragma once
// The last frame in which the player was reported inside a cart's trigger volume.
#include "engine/core/Time.h"

namespace GameCore::InteractiveObject {

struct FramePlayerCollision {
    bool PlayerCollided = false;
    long long FrameCollided = 0;

    void UpdateValue(bool playerCollided) {
        PlayerCollided = playerCollided;
        FrameCollided = Engine::Time::frameCount();
    }
};

}  // namespace GameCore::InteractiveObject
