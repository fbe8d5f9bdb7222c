/*
 * Runs timeline tests against a real runtime whose time moves only when a test steps it. The
 * constructor registers the modules, Step advances the manual clock and then runs one frame with
 * the same delta, and MakeDirector builds a director whose asset is parsed from JSON text. Playing
 * the director is left to the test.
 */
#pragma once
// A runtime with the animation, timeline and camera modules on a manual clock; frames of exact
// binary lengths so that times compare exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "../common/FrameHooks.h"
#include "../common/MathAssert.h"
#include "engine/animation/AnimationWorld.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/timeline/CameraWorld.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineWorld.h"

namespace TimelineTest {
using namespace Engine;

inline ::testing::AssertionResult Near(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
    return TestMath::NearWithin(a, b, tol);
}

using TestFrame::Hooks;

class TimelineFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 64.0f;

    // The flag swaps the registration order of the timeline and animation modules, so a test can
    // check its result under both orders; the camera module comes last either way.
    explicit TimelineFixture(bool timelineFirst = false) : rt_(RuntimeOptions{.realClock = &clock_}) {
        if (timelineFirst) rt_.AddModule(std::make_unique<TimelineWorld>());
        rt_.AddModule(std::make_unique<AnimationWorld>());
        if (!timelineFirst) rt_.AddModule(std::make_unique<TimelineWorld>());
        rt_.AddModule(std::make_unique<CameraWorld>());
        Debug::Clear();
    }

    void Step(int frames = 1, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) {
            clock_.Advance(dt);
            rt_.Frame(dt);
        }
    }
    // Rounds to the nearest whole frame: 0.5 s at 1/64 s is 32 frames.
    void StepSeconds(float seconds, float dt = kFrame) { Step(static_cast<int>(std::lround(seconds / dt)), dt); }

    static std::shared_ptr<TimelineAsset> Load(const std::string& json) {
        std::string error;
        auto t = TimelineAsset::FromJson(json, "test.timeline", &error);
        EXPECT_TRUE(t) << error;
        return t;
    }
    PlayableDirector* MakeDirector(const std::string& json, DirectorWrapMode wrap = DirectorWrapMode::None) {
        auto* d = GameObject::Create("Director")->AddComponent<PlayableDirector>();
        d->set_extrapolationMode(wrap);
        d->set_playableAsset(Load(json));
        return d;
    }

    // Declared before the runtime, which holds its address, so it is destroyed after it.
    ManualRealClock clock_;
    Runtime rt_;
};

}  // namespace TimelineTest
