#pragma once

namespace FMS {

// The kinds of the bot's states; CloseDoor has no state class (it keys the door sound).
enum class StateEnum {
    Attacked = 0,
    CheckAttention = 1,
    InteractionDoors = 2,
    InteractionHideObjects = 3,
    Killing = 4,
    Observation = 5,
    Patrol = 6,
    Pursuit = 7,
    RunAwayFromHouse = 8,
    WanderOnRoom = 9,
    Sneak = 10,
    CloseDoor = 11,
    InteractionLadders = 12,
    InteractionVentilation = 13,
    InteractionJump = 14,
};

}  // namespace FMS
