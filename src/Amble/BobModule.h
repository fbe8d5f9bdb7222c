#pragma once
// The view bob: a walking sway along the BobX / BobY curves, scaled by the planar speed as a
// fraction of the sprint speed and faded out in the air, and a pitch kick on landings faster
// than 1 unit per second. The controller places the camera afresh every frame, so the offsets
// do not accumulate.
#include "Amble/PlayerModule.h"
#include "engine/math/AnimationCurve.h"

namespace Amble {

class BobModule : public PlayerModule {
public:
    BobModule();

    float BobAmplitude = 0.1f;
    float BobSpeed = 3.0f;
    Engine::AnimationCurve BobX;
    Engine::AnimationCurve BobY;
    float LandingBobAmplitude = 5.0f;  // degrees
    float LandingBobSpeed = 2.0f;
    float LandingBobLerpSpeed = 5.0f;

    float BobGlobalMult() const { return bobGlobalMult; }
    float BobTime() const { return bobTime; }
    float NormalizedSpeed() const { return normalizedSpeed; }
    float CurLandingBobY() const { return curLandingBobY; }
    float TargetLandingBobY() const { return targetLandingBobY; }

    void AfterUpdate() override;
    void Fields(Engine::FieldVisitor& f) override;

private:
    float bobGlobalMult = 0;
    float bobTime = 0;
    float normalizedSpeed = 0;
    float curLandingBobY = 0;
    float targetLandingBobY = 0;
};

}  // namespace Amble
