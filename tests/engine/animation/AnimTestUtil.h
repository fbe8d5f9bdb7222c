/*
 * Gives the animation tests a fixture that owns a runtime and drives it by hand. A test builds an
 * animator from controller JSON with MakeAnimator, moves time with Step or StepSeconds, and asks
 * for the current state with Is. No frame runs unless the test steps it.
 */
#pragma once
// A runtime with the animation module and a manual clock; frames of exact binary lengths so
// that times compare exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "../common/FrameHooks.h"
#include "../common/MathAssert.h"
#include "engine/animation/AnimationWorld.h"
#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"

namespace AnimTest {
using namespace Engine;

inline ::testing::AssertionResult Near(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
    return TestMath::NearWithin(a, b, tol);
}

using TestFrame::Hooks;

class AnimFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 64.0f;

    AnimFixture() : rt_(RuntimeOptions{.realClock = &clock_}) {
        rt_.AddModule(std::make_unique<AnimationWorld>());
        Debug::Clear();
    }

    void Step(int frames = 1, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) {
            // The real clock and the frame get the same dt, so the two times stay together.
            clock_.Advance(dt);
            rt_.Frame(dt);
        }
    }
    // Rounds to whole frames: 0.5 s at 1/64 s is 32 frames.
    void StepSeconds(float seconds, float dt = kFrame) { Step(static_cast<int>(std::lround(seconds / dt)), dt); }

    static std::shared_ptr<AnimatorController> Load(const std::string& json) {
        std::string error;
        auto c = AnimatorController::FromJson(json, "test.controller", &error);
        // A controller that fails to parse fails the test with the parser's message, and null is
        // returned.
        EXPECT_TRUE(c) << error;
        return c;
    }
    Animator* MakeAnimator(const std::string& json, GameObject* go = nullptr) {
        if (!go) go = GameObject::Create("Animated");
        auto* a = go->AddComponent<Animator>();
        a->set_runtimeAnimatorController(Load(json));
        return a;
    }
    static bool Is(Animator* a, const char* state, int layer = 0) {
        return a->GetCurrentAnimatorStateInfo(layer).IsName(state);
    }

    // Declared before rt_, which takes its address in the constructor and is destroyed first.
    ManualRealClock clock_;
    Runtime rt_;
};

}  // namespace AnimTest
