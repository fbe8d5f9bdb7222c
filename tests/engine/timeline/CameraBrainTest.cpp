/*
 * Tests how the brain picks one virtual camera and writes its pose and field of view to the object
 * it sits on. The first fixture has a brain with two cameras and covers choice by priority,
 * blends, follow and look-at, and shots driven by a director's camera track. The second puts the
 * brain on a child object that its owner also moves, and checks that the owner's pose returns once
 * no camera is live. Changes to cameras show up only after a step, so the tests change something,
 * step, then look at the output.
 */
#include <gtest/gtest.h>

#include "TimelineTestUtil.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/timeline/CameraBrain.h"
#include "engine/timeline/VirtualCamera.h"

using namespace Engine;
using namespace TimelineTest;

namespace {

class Cameras : public TimelineFixture {
protected:
    // A wins at first with priority 10 over 5. The two differ only along x, by 10 units, and in
    // field of view, so the output's x divided by 10 reads directly as the weight of a blend from
    // A to B.
    void SetUp() override {
        brainObject = GameObject::Create("MainCamera");
        brain = brainObject->AddComponent<CameraBrain>();
        brain->set_defaultBlend({CameraBlendStyle::EaseInOut, 1});
        a = MakeCamera("A", 10, {0, 0, 0}, 60);
        b = MakeCamera("B", 5, {10, 0, 0}, 40);
    }
    // The order of these calls matters when priorities are equal: the camera created last is also
    // the one enabled last, and so it wins.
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
    // The field of view blends with the same weight as the position: halfway from 60 to 40.
    EXPECT_FLOAT_EQ(brain->fieldOfView(), 50);
    // The three waits add up to 1 s, the full length of the default blend, after which A is no
    // longer live.
    StepSeconds(0.5f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_TRUE(Near(Where(), {10, 0, 0}));
    EXPECT_FALSE(brain->IsLive(a));
}

TEST_F(Cameras, LatestEnabledWinsAmongEqualPriorities) {
    // Ties with A at priority 10 and was enabled after it.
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
    // A length of 2 s is given on purpose: the style alone must decide, so the length has no
    // effect on a cut.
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
    // B drops from 20 to 0, below A's 10, while the output is at x = 5.
    b->set_Priority(0);  // back to A from halfway
    Step();
    EXPECT_TRUE(Near(Where(), {5, 0, 0}));
    // The new blend takes its own full second from x = 5 to A's x = 0, so after half of it the
    // output is at 2.5. Starting from B's pose instead would give 5.
    StepSeconds(0.5f);
    EXPECT_TRUE(Near(Where(), {2.5f, 0, 0}));
}

TEST_F(Cameras, TimeScaleZeroHoldsABlend) {
    Step();
    b->set_Priority(20);
    Step();
    StepSeconds(0.5f);
    Time::set_timeScale(0);
    // These frames carry no scaled time. Had the blend gone on, it would have finished at x = 10.
    StepSeconds(0.5f);
    Time::set_timeScale(1);
    EXPECT_TRUE(Near(Where(), {5, 0, 0}));
}

TEST_F(Cameras, FollowAndLookAtPlaceTheCamera) {
    auto* target = GameObject::Create("Player");
    // A yaw of 90 degrees turns the target's forward from +z to +x. The offset (0, 1, -2)
    // therefore becomes (-2, 1, 0) in the world, which puts the camera at (-2, 1, 5). The bot has
    // the same height and z, so looking at it means looking straight along +x.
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
    // Priority 0 is below both A and B, so only the track can make this camera live.
    VirtualCamera* shot = MakeCamera("Shot", 0, {0, 20, 0}, 30);
    PlayableDirector* d = MakeDirector(R"({ "duration": 1, "tracks": [
      { "name": "Shots", "type": "Camera", "clips": [ { "start": 0, "duration": 0.5, "fields": { "camera": "Wide" } } ] } ] })");
    d->SetReferenceValue("Wide", shot->gameObject());
    // Makes A live before the shot begins; otherwise there would be nothing to blend from, and the
    // check for a cut would prove little.
    Step();
    d->Play();
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), shot);
    EXPECT_FALSE(brain->IsBlending()) << "a shot cuts in";
    EXPECT_TRUE(Near(Where(), {0, 20, 0}));
    EXPECT_FLOAT_EQ(brain->fieldOfView(), 30);
    // The step after Play evaluated time 0, so this brings the director to 0.5 s. A clip's end
    // does not belong to the clip, so the shot is already over in this frame.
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
    // The reference is the component itself here and its object in the test above; both lead to
    // the same camera.
    d->SetReferenceValue("Wide", shot);
    d->Play();
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), shot);
    // The clip would run for 5 s, so it is the stop that ends the shot.
    d->Stop();
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
}

// The real camera as a player carries it: a child at eye height that its owner turns.
class GiveBack : public TimelineFixture {
protected:
    // Also called again by a test that needs several rigs, so it sets every member anew. The
    // starting tilt of 10 degrees differs from the one written later, which lets the checks tell
    // the owner's latest look from the first one.
    void SetUp() override {
        body = GameObject::Create("Player");
        body->transform()->set_position({1, 0, 2});
        eye = GameObject::Create("MainCamera");
        eye->transform()->SetParent(body->transform(), false);
        eye->transform()->set_localPosition(kEye);
        eye->transform()->set_localRotation(Quaternion::Euler(10, 0, 0));
        camera = eye->AddComponent<Camera>();
        camera->set_fieldOfView(70);
        brain = eye->AddComponent<CameraBrain>();
        auto* go = GameObject::Create("Shot");
        go->transform()->SetPositionAndRotation({5, 3, -4}, Quaternion::Euler(0, 90, 0));
        shot = go->AddComponent<VirtualCamera>();
        shot->set_fieldOfView(40);
        // Off at first, so the brain has no live camera until a test enables this one or a shot
        // names it.
        shot->set_enabled(false);
        shotObject.Reset(go);
    }
    // Live for a few frames, with the player walking and looking up meanwhile.
    void LiveWhileThePlayerMoves() {
        // With no camera live before it, this one takes over at once: three frames later the
        // output is fully at its pose, even with a 2 s blend set.
        shot->set_enabled(true);
        Step(3);
        ASSERT_TRUE(brain->IsPlacing());
        ASSERT_TRUE(Near(eye->transform()->position(), {5, 3, -4}));
        ASSERT_FLOAT_EQ(camera->fieldOfView(), 40);
        body->transform()->set_position({2, 0, 2});
        // The owner writes to the very transform that the brain is placing. The brain has to keep
        // this value for later and still show the live camera's pose.
        eye->transform()->set_localRotation(Quaternion::Euler(-20, 0, 0));  // the look, written in Update
        Step();
        ASSERT_TRUE(Near(eye->transform()->position(), {5, 3, -4})) << "the live camera wins while live";
    }
    // Expects the pose the owner would have had without the brain, not a snapshot from when the
    // camera went live. The body now stands at (2, 0, 2), so the eye is at (2, 1.5, 2), and the
    // tilt is -20, not 10.
    void ExpectOwnPose() {
        EXPECT_FALSE(brain->IsPlacing());
        EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
        EXPECT_TRUE(Near(eye->transform()->localPosition(), kEye));
        EXPECT_TRUE(Near(eye->transform()->position(), Vector3{2, 0, 2} + kEye)) << "under the moved parent";
        EXPECT_TRUE(Near(eye->transform()->forward(), Quaternion::Euler(-20, 0, 0) * Vector3::forward))
            << "the last look of the owner";
        EXPECT_FLOAT_EQ(camera->fieldOfView(), 70);
        EXPECT_FLOAT_EQ(brain->fieldOfView(), 70);
    }
    static constexpr Vector3 kEye{0, 1.5f, 0};
    GameObject *body = nullptr, *eye = nullptr;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    VirtualCamera* shot = nullptr;
    Ref<GameObject> shotObject;
};

TEST_F(GiveBack, NoLiveCameraLeavesTheOwnPoseAlone) {
    Step(2);
    EXPECT_FALSE(brain->IsPlacing());
    EXPECT_TRUE(Near(eye->transform()->localPosition(), kEye));
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 70);
}

TEST_F(GiveBack, TheCameraCutsBackToItsOwnPoseWhicheverWayTheLiveCameraGoes) {
    struct Case {
        const char* name;
        CameraBlendStyle style;
        std::function<void(VirtualCamera*)> end;
    };
    const Case cases[] = {
        {"disabled, eased blend", CameraBlendStyle::EaseInOut, [](VirtualCamera* c) { c->set_enabled(false); }},
        {"disabled, linear blend", CameraBlendStyle::Linear, [](VirtualCamera* c) { c->set_enabled(false); }},
        {"disabled, cut", CameraBlendStyle::Cut, [](VirtualCamera* c) { c->set_enabled(false); }},
        {"object deactivated", CameraBlendStyle::EaseInOut, [](VirtualCamera* c) { c->gameObject()->SetActive(false); }},
        {"destroyed", CameraBlendStyle::EaseInOut, [](VirtualCamera* c) { Object::Destroy(c->gameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh rig for each case.
        Object::Destroy(body);
        // Asked through the reference rather than the raw pointer, because a case may have
        // destroyed the object itself.
        if (GameObject* g = shotObject.get()) Object::Destroy(g);
        Step();
        SetUp();
        // A blend of 2 s would barely have begun after the single step below, so finding the own
        // pose there shows that giving back is a cut in any style.
        brain->set_defaultBlend({c.style, 2});
        LiveWhileThePlayerMoves();
        c.end(shot);
        Step();
        ExpectOwnPose();
    }
}

TEST_F(GiveBack, AfterTheGiveBackTheOwnerMovesTheCameraAgain) {
    LiveWhileThePlayerMoves();
    shot->set_enabled(false);
    Step();
    eye->transform()->set_localRotation(Quaternion::Euler(0, 30, 0));
    body->transform()->set_position({0, 0, 0});
    Step(2);
    // The body is at the origin now, so the eye's world position equals its local offset.
    EXPECT_TRUE(Near(eye->transform()->position(), kEye));
    EXPECT_TRUE(Near(eye->transform()->forward(), Quaternion::Euler(0, 30, 0) * Vector3::forward));
}

TEST_F(GiveBack, ALaterLiveCameraTakesTheViewAgainAndGivesBackTheSameWay) {
    LiveWhileThePlayerMoves();
    shot->set_enabled(false);
    Step();
    ExpectOwnPose();
    // A new place for the camera, so that a pose remembered from its first time live would be
    // noticed.
    shot->transform()->set_position({-3, 1, 0});
    shot->set_enabled(true);
    Step();
    EXPECT_TRUE(Near(eye->transform()->position(), {-3, 1, 0}));
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 40);
    shot->set_enabled(false);
    Step();
    ExpectOwnPose();
}

TEST_F(GiveBack, ADisabledBrainGivesTheCameraBack) {
    LiveWhileThePlayerMoves();
    brain->set_enabled(false);
    // Checked before any step: disabling the brain gives the camera back at once, while the
    // virtual camera is still enabled.
    ExpectOwnPose();
    Step();
    EXPECT_TRUE(Near(eye->transform()->localPosition(), kEye)) << "and places nothing while off";
}

TEST_F(GiveBack, AShotEndingWithNoOtherLiveCameraGivesTheCameraBack) {
    PlayableDirector* d = MakeDirector(R"({ "duration": 1, "tracks": [
      { "name": "Shots", "type": "Camera", "clips": [ { "start": 0, "duration": 0.5, "fields": { "camera": "Wide" } } ] } ] })");
    d->SetReferenceValue("Wide", shot);
    d->Play();
    Step();
    EXPECT_TRUE(Near(eye->transform()->position(), {5, 3, -4})) << "a shot needs no enabled camera";
    StepSeconds(0.5f);
    EXPECT_FALSE(brain->IsPlacing());
    // The body was not moved in this test, so the eye is back at (1, 1.5, 2).
    EXPECT_TRUE(Near(eye->transform()->position(), Vector3{1, 0, 2} + kEye));
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 70);
}

}  // namespace
