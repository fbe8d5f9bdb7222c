/*
 * Covers command line parsing for the back ends and the frame loop of the one without a window.
 * The parsing tests build an argument array and inspect the filled options, the leftover arguments
 * and the error text. The loop tests place a counting behaviour in the scene, call Run, and
 * compare its exit code, the frame count and the clock with the options given.
 */
#include <gtest/gtest.h>

#include "engine/app/AppSystem.h"
#include "engine/app/Application.h"
#include "engine/app/BackendOptions.h"
#include "engine/app/HeadlessBackend.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderWorld.h"

using namespace Engine;

namespace {
struct Args {
    std::vector<const char*> argv;
    // The leading "game" stands for the program name that occupies argv[0], so the flags begin at
    // index 1.
    explicit Args(std::initializer_list<const char*> a) : argv{"game"} { argv.insert(argv.end(), a); }
    int argc() const { return static_cast<int>(argv.size()); }
};

class QuitAtFrame : public Behaviour {
public:
    long long at = 3;
    int* updates = nullptr;  // outlives the object: Run quits and destroys the scene
    void Update() override {
        if (updates) ++*updates;
        // The quit is requested from inside Update, so the frame in progress is still counted.
        if (Time::frameCount() >= at) Application::Quit();
    }
};
}  // namespace

TEST(BackendOptionsParse, TakesOurFlagsAndLeavesTheRest) {
    // The unknown "--level 2" sits between known flags to show that both of its words are passed
    // on, in order, without disturbing what follows.
    Args a{"--screenshot", "out.png", "--frames", "5", "--level", "2", "--width", "640", "--height", "360",
           "--fixed-dt", "0.02", "--vsync"};
    BackendOptions o;
    std::vector<std::string> rest;
    std::string error;
    ASSERT_TRUE(BackendOptions::Parse(a.argc(), a.argv.data(), o, &rest, &error)) << error;
    EXPECT_EQ(o.screenshotPath, "out.png");
    EXPECT_EQ(o.frames, 5);
    EXPECT_EQ(o.width, 640);
    EXPECT_EQ(o.height, 360);
    EXPECT_FLOAT_EQ(o.fixedFrameTime, 0.02f);
    EXPECT_TRUE(o.vsync);
    EXPECT_EQ(rest, (std::vector<std::string>{"--level", "2"}));
}

TEST(BackendOptionsParse, ScreenshotAloneTakesTheFirstFrame) {
    Args a{"--screenshot", "x.png"};
    BackendOptions o;
    // Both the leftover list and the error text are optional, so null is accepted for them.
    ASSERT_TRUE(BackendOptions::Parse(a.argc(), a.argv.data(), o, nullptr, nullptr));
    // Without --frames the count would be -1, meaning run until quit, and the screenshot would
    // have no frame to wait for.
    EXPECT_EQ(o.frames, 1);
}

TEST(BackendOptionsParse, BadValuesAreClearErrors) {
    // Covers a missing value, zero, text, a negative size or time, and a number with trailing
    // letters. The "12px" entry needs a parser that checks the whole word, because a plain prefix
    // conversion would accept it as 12.
    const std::vector<std::vector<const char*>> bad = {
        {"--frames"}, {"--frames", "0"}, {"--frames", "ten"}, {"--width", "-3"}, {"--screenshot"},
        {"--fixed-dt", "-1"}, {"--height", "12px"}};
    for (auto& args : bad) {
        std::vector<const char*> argv{"game"};
        argv.insert(argv.end(), args.begin(), args.end());
        BackendOptions o;
        std::string error;
        EXPECT_FALSE(BackendOptions::Parse(static_cast<int>(argv.size()), argv.data(), o, nullptr, &error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

TEST(Headless, RunsTheFramesAskedAtTheFixedTime) {
    Runtime rt;
    BackendOptions o;
    o.frames = 10;
    o.fixedFrameTime = 0.05f;
    o.width = 320;
    o.height = 200;
    int updates = 0;
    auto* probe = GameObject::Create("Probe")->AddComponent<QuitAtFrame>();
    // Far beyond the 10 frames asked, so the stop has to come from the frame limit and not from
    // the probe.
    probe->at = 1000;
    probe->updates = &updates;
    // Run destroys the scene, so probe must not be used after this line. The counter is a local of
    // the test for that reason.
    EXPECT_EQ(HeadlessBackend().Run(rt, o), kExitOk);
    EXPECT_EQ(Time::frameCount(), 10);
    // Ten frames of 0.05 seconds make 0.5.
    EXPECT_NEAR(Time::time(), 0.5f, 1e-4f);
    EXPECT_EQ(updates, 10);
    // The test added no modules itself, so finding them shows that Run did.
    ASSERT_NE(rt.GetModule<RenderWorld>(), nullptr);
    EXPECT_EQ(rt.GetModule<RenderWorld>()->screenWidth(), 320);
    EXPECT_NE(rt.GetModule<InputSystem>(), nullptr);
    EXPECT_NE(rt.GetModule<AppSystem>(), nullptr);
}

TEST(Headless, StopsWhenTheGameQuits) {
    Runtime rt;
    BackendOptions o;
    o.fixedFrameTime = 0.02f;  // frames = -1: until the game quits
    // The probe keeps its default of frame 3, which is what ends this otherwise unlimited run.
    GameObject::Create("Probe")->AddComponent<QuitAtFrame>();
    EXPECT_EQ(HeadlessBackend().Run(rt, o), kExitOk);
    EXPECT_EQ(Time::frameCount(), 3);
}

TEST(Headless, RefusesScreenshots) {
    Runtime rt;
    BackendOptions o;
    o.frames = 1;
    o.screenshotPath = "never.png";
    EXPECT_EQ(HeadlessBackend().Run(rt, o), kExitBadOptions);
    // No frame may have run: the refusal comes before the loop starts.
    EXPECT_EQ(Time::frameCount(), 0);
}
