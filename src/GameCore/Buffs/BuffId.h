#pragma once

namespace GameCore {

// The buffs; SimpleChest also stands for "no item" in the random-item roller.
enum class BuffId {
    SimpleChest = 0,
    RandomItem = 1,
    Compass = 2,
    Clock = 3,
    Sneakers = 4,
    Bag = 5,
    Package = 6,
    Ring = 7,
    Lighter = 8,
    HearingAid = 9,
    Weapon = 10,
    CoinsReward = 11,
};

}  // namespace GameCore
