#include <gtest/gtest.h>

#include "TimelineTestUtil.h"
#include "engine/core/Time.h"
#include "engine/timeline/CameraBrain.h"
#include "engine/timeline/VirtualCamera.h"

using namespace Engine;
using namespace TimelineTest;

namespace {

class Cameras : public TimelineFixture {
protected:
    void SetUp() override {
        brainObject = GameObject::Create("MainCamera");
        brain = brainObject->AddComponent<CameraBrain>();
        brain->set_defaultBlend({CameraBlendStyle::EaseInOut, 1});
        a = MakeCamera("A", 10, {0, 0, 0}, 60);
        b = MakeCamera("B", 5, {10, 0, 0}, 40);
    }
    VirtualCamera* MakeCamera(const char* name, int priority, Vector3 at, float fov) {
        auto* go = GameObject::Create(name);
        go->transform()->set_position(at);
        auto* c = go->AddComponent<VirtualCamera>();
        c->set_Priority(priority);
        c->set_fieldOfView(fov);
        return c;
    }
    Vector3 Where() const { return brainObject->transform()->position(); }
    GameObject* brainObject = nullptr;
    CameraBrain* brain = nullptr;
    VirtualCamera *a = nullptr, *b = nullptr;
};

TEST_F(Cameras, HighestPriorityIsLiveAndAChangeBlendsByTheDefaultBlend) {
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    EXPECT_TRUE(Near(Where(), {0, 0, 0}));
    EXPECT_FLOAT_EQ(brain->fieldOfView(), 60);

    b->set_Priority(20);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_TRUE(brain->IsLive(a) && brain->IsLive(b));
    EXPECT_TRUE(Near(Where(), {0, 0, 0})) << "a blend starts where the output was";

    StepSeconds(0.25f);  // ease in-out at a quarter: 3t² - 2t³ = 0.15625
    EXPECT_TRUE(Near(Where(), {1.5625f, 0, 0}));
    StepSeconds(0.25f);
    EXPECT_TRUE(Near(Where(), {5, 0, 0})) << "halfway between the two";
    EXPECT_FLOAT_EQ(brain->fieldOfView(), 50);
    StepSeconds(0.5f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_TRUE(Near(Where(), {10, 0, 0}));
    EXPECT_FALSE(brain->IsLive(a));
}

TEST_F(Cameras, LatestEnabledWinsAmongEqualPriorities) {
    VirtualCamera* c = MakeCamera("C", 10, {0, 5, 0}, 60);
    brain->set_defaultBlend({CameraBlendStyle::Cut, 0});
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), c);
    a->set_enabled(false);
    a->set_enabled(true);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), a) << "enabled again, so enabled last";
    a->gameObject()->SetActive(false);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), c) << "an inactive object's camera is never live";
}

TEST_F(Cameras, CutStyleJumpsAtOnce) {
    brain->set_defaultBlend({CameraBlendStyle::Cut, 2});
    Step();
    b->set_Priority(20);
    Step();
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_TRUE(Near(Where(), {10, 0, 0}));
}

TEST_F(Cameras, ChangeInTheMiddleOfABlendStartsFromTheBlendedPose) {
    brain->set_defaultBlend({CameraBlendStyle::Linear, 1});
    Step();
    b->set_Priority(20);
    Step();
    StepSeconds(0.5f);
    ASSERT_TRUE(Near(Where(), {5, 0, 0}));
    b->set_Priority(0);  // back to A from halfway
    Step();
    EXPECT_TRUE(Near(Where(), {5, 0, 0}));
    StepSeconds(0.5f);
    EXPECT_TRUE(Near(Where(), {2.5f, 0, 0}));
}

TEST_F(Cameras, TimeScaleZeroHoldsABlend) {
    Step();
    b->set_Priority(20);
    Step();
    StepSeconds(0.5f);
    Time::set_timeScale(0);
    StepSeconds(0.5f);
    Time::set_timeScale(1);
    EXPECT_TRUE(Near(Where(), {5, 0, 0}));
}

TEST_F(Cameras, FollowAndLookAtPlaceTheCamera) {
    auto* target = GameObject::Create("Player");
    target->transform()->SetPositionAndRotation({0, 0, 5}, Quaternion::Euler(0, 90, 0));
    auto* bot = GameObject::Create("Bot");
    bot->transform()->set_position({10, 1, 5});
    a->set_Follow(target->transform());
    a->set_followOffset({0, 1, -2});  // in the target's frame: behind it is -x here
    a->set_LookAt(bot->transform());
    Step();
    EXPECT_TRUE(Near(Where(), {-2, 1, 5}));
    EXPECT_TRUE(Near(brainObject->transform()->forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(a->transform()->position(), {-2, 1, 5})) << "the camera's own transform follows too";
}

TEST_F(Cameras, CameraTrackOverridesWhileItsClipPlays) {
    VirtualCamera* shot = MakeCamera("Shot", 0, {0, 20, 0}, 30);
    PlayableDirector* d = MakeDirector(R"({ "duration": 1, "tracks": [
      { "name": "Shots", "type": "Camera", "clips": [ { "start": 0, "duration": 0.5, "fields": { "camera": "Wide" } } ] } ] })");
    d->SetReferenceValue("Wide", shot->gameObject());
    Step();
    d->Play();
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), shot);
    EXPECT_FALSE(brain->IsBlending()) << "a shot cuts in";
    EXPECT_TRUE(Near(Where(), {0, 20, 0}));
    EXPECT_FLOAT_EQ(brain->fieldOfView(), 30);
    StepSeconds(0.5f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    EXPECT_FALSE(brain->IsBlending()) << "and cuts out";
    EXPECT_TRUE(Near(Where(), {0, 0, 0}));
}

TEST_F(Cameras, ShotOnABoundBrainAndStopClearsIt) {
    VirtualCamera* shot = MakeCamera("Shot", 0, {0, 20, 0}, 30);
    PlayableDirector* d = MakeDirector(R"({ "duration": 5, "tracks": [
      { "name": "Brain", "type": "Camera", "clips": [ { "start": 0, "duration": 5, "fields": { "camera": "Wide" } } ] } ] })");
    d->SetGenericBinding("Brain", brainObject);
    d->SetReferenceValue("Wide", shot);
    d->Play();
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), shot);
    d->Stop();
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
}

}  // namespace
