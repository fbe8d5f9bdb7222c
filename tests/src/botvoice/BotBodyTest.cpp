// The bot's body: footsteps by floor, sneaking and the house's far point; the authored
// animation's steps, attacks and fatal frame; what counts as playing; the move speed; the
// neck's look-at weight and freezing; the attack button and the blood overlay's request.
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "BotVoiceFixture.h"
#include "GameCore/Bot/FSM/Attacked.h"
#include "GameCore/Bot/FSM/Killing.h"
#include "GameCore/Bot/FSM/Patrol.h"
#include "GameCore/Bot/FSM/Sneak.h"
#include "GameCore/Bot/RandomAttackAnim.h"
#include "GameCore/HideAndSeek/HideObject.h"
#include "UI/InGame/CaughtBloodSplashes.h"
#include "UI/InGame/InGameAttack.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/LookAtConstraint.h"
#include "engine/audio/AudioSource.h"

namespace BotVoiceTest {
namespace {

// Loads the default scene and counts two static events, footsteps and hits on the player. Head
// builds on this setup, while AttackButton loads a scene of its own and leaves source null and
// both counters idle.
class Body : public VoiceScene {
protected:
    void SetUp() override {
        VoiceScene::SetUp();
        Load();
        source = GameObject::Find("Model")->GetComponent<AudioSource>();
        ASSERT_NE(source, nullptr);
        // Both callbacks capture this and the events are static, so they outlive the test. The
        // handlers stay in members because TearDown must pass the same ones to UnSubscribe.
        stepListen = GameCore::Action<>([this] { ++stepEvents; });
        hitListen = GameCore::Action<>([this] { ++hits; });
        GameCore::CharacterSteps::OnBotFootStep.Subscribe(stepListen);
        GameCore::UI::InGame::CaughtBloodSplashes::OnHitPlayer.Subscribe(hitListen);
    }
    void TearDown() override {
        // Unsubscribing comes before the base TearDown, so nothing raised while the engine is
        // destroyed reaches this fixture.
        GameCore::CharacterSteps::OnBotFootStep.UnSubscribe(stepListen);
        GameCore::UI::InGame::CaughtBloodSplashes::OnHitPlayer.UnSubscribe(hitListen);
        VoiceScene::TearDown();
    }
    Animator* A() const { return anim->Animator(); }
    // The bot stands still in a state that leaves the animation alone.
    void Hold() {
        // Plain has empty Enter, Execute and Exit, so after this the animator changes just when a
        // test asks. Dropping the path as well keeps leftover movement from driving the walk.
        bot->ChangeState(std::make_shared<Plain>(StateEnum::Observation), true);
        bot->ResetPath();
        h->StepSeconds(1.0f);  // the triggers of the states before have been taken
    }

    AudioSource* source = nullptr;
    // Tests set these back to 0 right before the stretch they measure, since earlier frames may
    // already have raised events.
    int stepEvents = 0, hits = 0;
    GameCore::Action<> stepListen, hitListen;
};

TEST_F(Body, AStepIsLoudAndFarOnThePlayersFloorSoftAndNearFromAnotherAndSilentWhenSwitchedOffOrFar) {
    // Height decides the floor: 0.5 m up still counts as the same floor and gives range 12 at
    // volume 1, while 3 m up or 2.5 m down gives 6 and 0.4. In the silent rows the last two
    // numbers are placeholders that nothing reads.
    struct Case {
        const char* name;
        bool stepsOn, far;
        float dy;
        bool plays;
        float maxDistance, volume;
    } cases[] = {{"same floor", true, false, 0.5f, true, 12, 1},
                 {"another floor", true, false, 3, true, 6, 0.4f},
                 {"below", true, false, -2.5f, true, 6, 0.4f},
                 {"sneaking", false, false, 0, false, 0, 0},
                 {"outside the house", true, true, 0, false, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameCore::CharacterSteps::BotStepsSound = c.stepsOn;
        bot->IsFar = c.far;
        PlayerAbove(c.dy);
        source->Stop();
        // Neither 100 nor 0.7 is an expected result, so finding 12 or 6 afterwards proves that
        // PlayFootStep wrote the range itself.
        source->set_maxDistance(100);
        source->set_volume(0.7f);
        steps->PlayFootStep();
        EXPECT_EQ(source->isPlaying(), c.plays);
        if (c.plays) {
            EXPECT_FLOAT_EQ(source->maxDistance(), c.maxDistance);
            EXPECT_FLOAT_EQ(source->volume(), c.volume);
            ASSERT_NE(source->clip(), nullptr);
        } else {
            EXPECT_FLOAT_EQ(source->maxDistance(), 100) << "left alone";
        }
    }
    // BotStepsSound is static and would carry its last value into the next test, so it goes back
    // to on.
    bot->IsFar = false;
    GameCore::CharacterSteps::BotStepsSound = true;
}

TEST_F(Body, ASneakSilencesTheStepsUntilItEnds) {
    bot->ChangeState(std::make_shared<FMS::Sneak>(), true);
    // Entering Sneak clears the static flag, and the step event raised by hand below then meets a
    // silent source. Leaving for Patrol sets the flag again without any help from the test.
    EXPECT_FALSE(GameCore::CharacterSteps::BotStepsSound);
    GameCore::CharacterSteps::OnBotFootStep.Invoke();
    EXPECT_FALSE(source->isPlaying());
    bot->ChangeState(std::make_shared<FMS::Patrol>(), true);
    EXPECT_TRUE(GameCore::CharacterSteps::BotStepsSound);
    GameCore::CharacterSteps::OnBotFootStep.Invoke();
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(Body, DisabledStepsHearNoStepEvent) {
    // The event is static and is raised whatever the component's state, so being disabled has to
    // be enough to keep the steps quiet. Enabling again must restore the reaction.
    steps->set_enabled(false);
    GameCore::CharacterSteps::OnBotFootStep.Invoke();
    EXPECT_FALSE(source->isPlaying());
    steps->set_enabled(true);
    GameCore::CharacterSteps::OnBotFootStep.Invoke();
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(Body, AnimationEventsRaiseTheStepAndTheHitAndOtherTextsNothing) {
    anim->AnimationActionEvent("FootStep");
    anim->AnimationActionEvent("HitPlayer");
    // An unknown text and an empty one must pass without raising either event, which the exact
    // counts of 1 below confirm.
    anim->AnimationActionEvent("Wave");
    anim->AnimationActionEvent("");
    EXPECT_EQ(stepEvents, 1);
    EXPECT_EQ(hits, 1);
}

TEST_F(Body, TheWalkStepsTwiceAPassAndStandingStillDoesNot) {
    Hold();
    anim->SetState("Move");
    h->Step(3);
    ASSERT_TRUE(anim->IsPlaying("Walk"));
    // Counting starts after Walk is confirmed, so steps raised while the animator was getting
    // there are left out.
    stepEvents = 0;
    h->StepSeconds(2.0f);
    // Four steps in two seconds is two a second, which fits two steps a pass when one pass of Walk
    // lasts a second.
    EXPECT_EQ(stepEvents, 4);
    anim->SetState("Idle");
    // Half a second lets the blend out of Walk finish, as a step raised during it would spoil the
    // count of 0.
    h->StepSeconds(0.5f);
    stepEvents = 0;
    h->StepSeconds(2.0f);
    EXPECT_EQ(stepEvents, 0);
}

TEST_F(Body, TheAttackPicksEitherOfTwoAndReachesTheFatalFrameWhichHitsThePlayer) {
    Hold();
    std::set<int> ids;
    std::set<std::string> attacks;
    // The attack is picked at random, so the sets gather what turns up over twelve tries. If both
    // picks are equally likely, the chance of seeing just one of them is 2 / 4096, about 0.05 %.
    for (int i = 0; i < 12; ++i) {
        // Starting again from Idle keeps the fatal frame of the previous try from being taken for
        // this one's.
        A()->Play("Idle", 0, 0);
        h->Step(2);
        hits = 0;
        anim->SetState("RandomAttack");
        bool fatal = false;
        // The limit of 150 frames is 3 s at 0.02 s a frame, so an attack that never gets to the
        // fatal frame fails instead of looping forever.
        for (int f = 0; f < 150 && !fatal; ++f) {
            h->Step();
            // The attack clip plays on the way to the fatal frame, so its name has to be noted in
            // passing; once the loop ends it may be gone.
            for (const char* a : {"Attack1", "Attack2"})
                if (anim->IsPlaying(a)) attacks.insert(a);
            fatal = anim->IsPlaying(FMS::Killing::kFatalFrame);
        }
        ASSERT_TRUE(fatal) << "try " << i;
        ids.insert(A()->GetInteger(Character::RandomAttackAnim::kParameter));
        // A few more frames give the hit event time to fire. Exactly one is expected, so a second
        // hit from the same attack fails as well.
        h->Step(3);
        EXPECT_EQ(hits, 1) << "try " << i;
    }
    EXPECT_EQ(ids, (std::set<int>{0, 1}));
    EXPECT_EQ(attacks.size(), 2u);
}

TEST_F(Body, PlayingIsTheCurrentStateBeforeItsEndOrTheStateATransitionGoesTo) {
    std::string error;
    // A small controller with known lengths replaces the bot's own: A runs 0.5 s without looping
    // and leaves for B just on the trigger Go, through a blend.
    auto c = AnimatorController::FromJson(R"({ "parameters": [ { "name": "Go", "type": "Trigger" } ],
        "layers": [ { "name": "Base Layer", "stateMachine": { "defaultState": "A", "states": [
            { "name": "A", "length": 0.5, "transitions": [
                { "destination": "B", "conditions": [ { "mode": "If", "parameter": "Go" } ], "duration": 0.2 } ] },
            { "name": "B", "length": 1, "loop": true } ] } } ] })",
                                          "test", &error);
    ASSERT_TRUE(c) << error;
    Hold();
    A()->set_runtimeAnimatorController(c);
    h->Step(2);
    EXPECT_TRUE(anim->IsPlaying("A"));
    EXPECT_FALSE(anim->IsPlaying("B"));
    // With the two frames before, 0.64 s have passed, more than A's 0.5 s. No trigger was set, so
    // the animator has nowhere to go from A, yet IsPlaying must call A finished.
    h->StepSeconds(0.6f);
    EXPECT_FALSE(anim->IsPlaying("A")) << "past its end";
    A()->Play("A", 0, 0);
    h->Step(2);
    anim->SetState("Go");
    // Two frames, 0.04 s, are enough to take the trigger and still lie inside the blend, where the
    // answer must switch from A to B.
    h->Step(2);
    ASSERT_TRUE(A()->IsInTransition(0));
    EXPECT_TRUE(anim->IsPlaying("B")) << "the transition goes there";
    EXPECT_FALSE(anim->IsPlaying("A")) << "the next state has begun";
    h->StepSeconds(0.5f);
    EXPECT_TRUE(anim->IsPlaying("B"));
    EXPECT_FALSE(anim->IsPlaying("Missing"));
}

TEST_F(Body, TheMoveSpeedFollowsTheAgentAndTheStairsDirectionIsNoneOffTheStairs) {
    // MoveSpeed follows the agent up to 2.5: an agent at 1.5 gives 1.5, but one at 3.6 gives 2.5.
    struct Case {
        float speed, moveSpeed;
    } cases[] = {{3.6f, 2.5f}, {1.5f, 1.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        bot->Teleport({0, 0, 0});
        bot->ChangeState(std::make_shared<Plain>(StateEnum::Patrol), true);
        // A high acceleration brings the agent to 3.6 m/s in about 0.04 s. After one second it has
        // covered less than 4 of the 15 m, so it is at full speed and not yet slowing down to
        // arrive.
        bot->Agent()->set_acceleration(100);
        bot->UpdateSpeed(c.speed);
        bot->MoveToTarget({0, 0, -15});
        h->StepSeconds(1.0f);
        EXPECT_FLOAT_EQ(A()->GetFloat("MoveSpeed"), c.moveSpeed);
        EXPECT_EQ(A()->GetInteger("StairsDirection"), 0);
    }
}

TEST(HeadRotator, TheTargetWeightIsFullWithinTheDeadAngleAndFallsBeyondItButNeverAboveTheMost) {
    Character::BotHeadRotator r;
    // The expected weights fit deadAngle / angle, capped at maxWeight: 30 / 60 gives 0.5, 30 / 120
    // gives 0.25, and a cap of 0.4 turns the 0.5 into 0.4. A dead angle of 0 gives 0 at 45
    // degrees, but straight ahead still gives the full weight, where the division would be 0 / 0.
    struct Case {
        float deadAngle, maxWeight, angle, weight;
    } cases[] = {{30, 1, 0, 1},      {30, 1, 30, 1},    {30, 1, 60, 0.5f}, {30, 1, 120, 0.25f},
                 {30, 0.8f, 10, 0.8f}, {30, 0.8f, 60, 0.5f}, {30, 0.4f, 60, 0.4f}, {0, 1, 45, 0},
                 {0, 1, 0, 1}};
    for (const auto& c : cases) {
        r.deadAngle = c.deadAngle;
        r.maxWeight = c.maxWeight;
        EXPECT_FLOAT_EQ(r.TargetWeight(c.angle), c.weight) << c.deadAngle << " " << c.maxWeight << " " << c.angle;
    }
}

// Puts the bot in the idle Plain state, so that look-at changes come from the test, and starts
// with the constraint switched off.
class Head : public Body {
protected:
    void SetUp() override {
        Body::SetUp();
        Hold();
        constraint = head->neckConstraint.get();
        ASSERT_NE(constraint, nullptr);
        neck = constraint->transform();
        // The scene's JSON names no source for the constraint, so one must have been added while
        // the scene was starting.
        ASSERT_GT(constraint->sourceCount(), 0) << "the player's camera";
        EXPECT_FALSE(constraint->constraintActive());
    }
    // The player's camera at the angle off the bot's forward, 10 m away, at the neck's height.
    void PlayerAt(float degrees) {
        float r = degrees * 3.14159265f / 180.0f;
        // The player is disabled because the height set below may leave the feet off the floor,
        // and movement would change the angle.
        player->set_enabled(false);
        Vector3 cam = player->Main().camera->transform()->position() - player->transform()->position();
        // The bot stands at the origin facing +z, so 60 degrees gives x = 8.66 and z = 5. Taking
        // the camera's own height off the feet brings the camera level with the neck, so no pitch
        // adds to the angle.
        Vector3 feet(10 * std::sin(r), neck->position().y - cam.y, 10 * std::cos(r));
        player->transform()->set_position(feet);
    }
    LookAtConstraint* constraint = nullptr;
    Transform* neck = nullptr;
};

TEST_F(Head, LookingAtAPlayerAheadRaisesTheWeightTowardTheMostAndTheEndFadesItOut) {
    PlayerAt(0);
    head->set_LookAt(true);
    h->Step();
    EXPECT_TRUE(constraint->constraintActive());
    float early = constraint->weight();
    EXPECT_GT(early, 0);
    // The rotator's speed is 2 a second, so one frame of 0.02 s may raise the weight by about
    // 0.04; a jump to the full weight would fail here.
    EXPECT_LT(early, 0.2f);
    h->StepSeconds(3.0f);
    EXPECT_NEAR(constraint->weight(), head->maxWeight, 0.01f);
    head->set_LookAt(false);
    h->StepSeconds(0.2f);
    // In 0.2 s at speed 2 the weight drops by 0.4, from 0.8 to 0.4. The constraint must stay
    // active meanwhile, or the head would snap back instead of fading.
    EXPECT_NEAR(constraint->weight(), head->maxWeight - 0.4f, 0.05f) << "at most speed a second";
    EXPECT_TRUE(constraint->constraintActive());
    // Another 0.3 s could take off 0.6, more than the 0.4 left, so the weight stops at 0 and the
    // constraint goes off.
    h->StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(constraint->weight(), 0);
    EXPECT_FALSE(constraint->constraintActive()) << "off once faded";
}

TEST_F(Head, APlayerFarOffTheForwardGetsALowerWeight) {
    PlayerAt(60);
    head->set_LookAt(true);
    h->StepSeconds(4.0f);
    // The scene's dead angle of 30 over 60 degrees gives 0.5, below the cap of 0.8, so the angle
    // sets the weight here.
    EXPECT_NEAR(constraint->weight(), 0.5f, 0.02f);
}

TEST_F(Head, FreezingHoldsTheNeckWhereItWasAndUnfreezingLetsItFollowAgain) {
    PlayerAt(40);
    head->set_LookAt(true);
    h->StepSeconds(1.0f);
    Vector3 held = neck->localEulerAngles();
    bot->OnFreeze(true);
    EXPECT_TRUE(head->isFreeze);
    EXPECT_FALSE(constraint->constraintActive());
    // Turning the neck away and moving the player to the other side shows that the frozen pose is
    // written back, not merely left alone, and that the player no longer matters.
    neck->set_localEulerAngles({0, 0, 0});
    PlayerAt(-40);
    h->StepSeconds(0.5f);
    EXPECT_LT(Vector3::Distance(neck->localEulerAngles(), held), 0.01f);
    bot->OnFreeze(false);
    h->StepSeconds(0.1f);
    EXPECT_FALSE(head->isFreeze);
    EXPECT_TRUE(constraint->constraintActive()) << "follows again";
}

TEST_F(Head, TheCatchSwitchesTheNeckOff) {
    PlayerAt(0);
    head->set_LookAt(true);
    h->StepSeconds(0.5f);
    head->ResetRotator();
    // No frame runs between the reset and this check, so the constraint must go off at once,
    // unlike the fade after set_LookAt(false).
    EXPECT_FALSE(constraint->constraintActive());
    EXPECT_FALSE(head->LookAt());
}

class AttackButton : public Body {
protected:
    void SetUp() override {
        // Body::SetUp is passed over because it would load the default scene, without the button
        // and the locker.
        VoiceScene::SetUp();
        // The first argument repeats Load's default, since the extra objects can be given just as
        // the second.
        Load(R"(, "config": "config/BotStateSoundConfig.json")",
             R"(, { "id": "attack", "name": "InGameAttack", "components": [
                   { "type": "GameCore.UI.InGame.InGameAttack", "button": "#attack_button" } ] },
                 { "id": "attack_button", "name": "AttackButton", "parent": "attack" },
                 { "id": "place", "name": "Locker", "components": [ { "type": "GameCore.HideObject" } ] })");
        go = GameObject::Find("InGameAttack");
        ASSERT_NE(go, nullptr);
        button = go->GetComponent<GameCore::UI::InGame::InGameAttack>();
        ASSERT_NE(button, nullptr);
        // Each test prepares its buffs and state first and then activates the object, as that is
        // when the button decides whether to show.
        go->SetActive(false);
    }
    // Reads the button object's own switch, so the answer does not depend on whether its parent is
    // active.
    bool Shown() const { return button->button->activeSelf(); }
    GameObject* go = nullptr;
    GameCore::UI::InGame::InGameAttack* button = nullptr;
};

TEST_F(AttackButton, ItShowsOnlyWithTheWeaponBuff) {
    go->SetActive(true);
    EXPECT_FALSE(Shown());
    go->SetActive(false);
    GameCore::BuffsGameController::InGameBuffCollection.push_back({GameCore::BuffId::Weapon});
    go->SetActive(true);
    EXPECT_TRUE(Shown());
}

TEST_F(AttackButton, APressDuringACatchMakesTheBotRecoilFromThatPlaceAndHidesTheButtonForGood) {
    GameCore::BuffsGameController::InGameBuffCollection.push_back({GameCore::BuffId::Weapon});
    GameObject* locker = GameObject::Find("Locker");
    ASSERT_NE(locker, nullptr);
    auto* place = locker->GetComponent<GameCore::HideObject>();
    ASSERT_NE(place, nullptr);
    // Killing carries the hiding place of this catch, and the press below must hand the same
    // pointer on to Attacked.
    bot->ChangeState(std::make_shared<FMS::Killing>(place), false);
    go->SetActive(true);
    ASSERT_TRUE(Shown());
    button->OnAttack();
    auto* attacked = dynamic_cast<FMS::Attacked*>(bot->CurrentState());
    ASSERT_NE(attacked, nullptr);
    EXPECT_EQ(attacked->hideObject, place);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(button->used);
    go->SetActive(false);
    // The buff is still in the collection and a new catch is under way, so it is the used flag
    // that keeps the button hidden.
    bot->ChangeState(std::make_shared<FMS::Killing>(), false);
    go->SetActive(true);
    EXPECT_FALSE(Shown()) << "used once per match";
}

TEST_F(AttackButton, APressOutsideACatchRecoilsWithoutAPlace) {
    bot->ChangeState(std::make_shared<Plain>(StateEnum::Patrol), true);
    // Called directly while the button's object is inactive. The current state is no Killing, so
    // there is no place to hand on and hideObject stays null.
    button->OnAttack();
    auto* attacked = dynamic_cast<FMS::Attacked*>(bot->CurrentState());
    ASSERT_NE(attacked, nullptr);
    EXPECT_EQ(attacked->hideObject, nullptr);
}

}  // namespace
}  // namespace BotVoiceTest
