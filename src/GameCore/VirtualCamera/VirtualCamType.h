#pragma once

namespace GameCore {

// The scene's virtual cameras by what they show.
enum class VirtualCamType {
    None = 0,
    Killing = 1,
    LookAt = 2,
    BonefireDead = 3,
    BonefireShaking = 4,
    LaserDead = 5,
    LaserShaking = 6,
};

}  // namespace GameCore
