/*
 * Gives each skill a fixed number, 0 to 12 without gaps, by which SkillData records are told apart
 * and SkillManager looks them up.
 */
#pragma once

namespace GameCore {

// The numbers are written out so that reordering the lines does not change them; a new skill takes
// the next free one, 13.
enum class SkillId {
    Inspire = 0,
    MoveSpeed = 1,
    Stealth = 2,
    StrongGrip = 3,
    IronWill = 4,
    HiddenPower = 5,
    HoldBreath = 6,
    CatGrace = 7,
    LightSteps = 8,
    Luck = 9,
    Wisdom = 10,
    Jump = 11,
    Cache = 12,
};

}  // namespace GameCore
