#pragma once
// The legacy rigid-body controller's tuning; every value is authored (there are no defaults).
#include "engine/formats/FieldVisitor.h"

namespace GameCore {

struct CharacterProperties {
    float StandingSpeed = 0;  // metres per second
    float CrouchSpeed = 0;
    float StandingCamPos = 0;  // camera height as a factor of half the capsule height
    float CrouchCamPos = 0;
    float StandingHight = 0;  // capsule heights
    float CrouchHight = 0;
    float stairClimbingSpeed = 0;
    float SpeedChangedState = 0;  // easing rate per second of speed and height
    float MaximumX = 0;           // camera pitch limits, degrees
    float MinimumX = 0;
    float Speed = 0;  // the camera's slerp factor per physics step

    void Fields(Engine::FieldVisitor& f) {
        f("StandingSpeed", StandingSpeed);
        f("CrouchSpeed", CrouchSpeed);
        f("StandingCamPos", StandingCamPos);
        f("CrouchCamPos", CrouchCamPos);
        f("StandingHight", StandingHight);
        f("CrouchHight", CrouchHight);
        f("stairClimbingSpeed", stairClimbingSpeed);
        f("SpeedChangedState", SpeedChangedState);
        f("MaximumX", MaximumX);
        f("MinimumX", MinimumX);
        f("Speed", Speed);
    }
};

}  // namespace GameCore
