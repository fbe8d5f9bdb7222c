// The house's player carries the state machine of his scripted animations: every state the house
// plays on him is there, plays from where he stands and ends, handing his control back.
#include <set>
#include <string>

#include "GameCore/HideAndSeek/HideObject.h"
#include "GameCore/InteractiveObject/Cart/Cart.h"
#include "GameCore/Player/PlayerAnimController.h"
#include "HouseFixture.h"
#include "UI/Adapter/AdaptersConfig.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Runtime.h"

namespace HouseTest {
namespace {

// Every state name the house's objects play on the player.
std::set<std::string> PlayedStates() {
    // A set, because several hiding places may share an animation and each name needs playing only
    // once. The names read from the hiding places follow the scene, while these three are listed
    // by hand and must be kept in step with the objects that play them.
    std::set<std::string> names{GameCore::InteractiveObject::Cart::kClimbAnimation, "approachNumpad",
                                "moveAwayFromNumpad"};
    for (auto* place : Engine::FindObjectsOfType<GameCore::HideObject>(true)) {
        names.insert(place->EnterState().PlayerAnimName);
        names.insert(place->ExitState().PlayerAnimName);
    }
    return names;
}

// Looks up the player's animator and its controller for the tests. The pointers are borrowed, not
// owned. A failed ASSERT in SetUp makes gtest skip the test body, so the tests use both without
// checking them again.
class HousePlayerAnimations : public HouseFixture {
protected:
    void SetUp() override {
        HouseFixture::SetUp();
        h->Step(5);
        animator = player->GetComponent<Animator>();
        ASSERT_NE(animator, nullptr);
        controller = animator->runtimeAnimatorController().get();
        ASSERT_NE(controller, nullptr);
        ASSERT_TRUE(controller->valid());
    }
    Animator* animator = nullptr;
    AnimatorController* controller = nullptr;
};

TEST_F(HousePlayerAnimations, TheStateMachineRestsUntilAScriptedAnimationPlays) {
    // At rest the animator is off and the character controller is on; a playing animation turns
    // the latter off, and its end must restore both.
    EXPECT_FALSE(animator->enabled());
    EXPECT_EQ(PlayerAnim()->animator(), animator);
    EXPECT_FALSE(PlayerAnim()->IsPlaying());
    EXPECT_TRUE(player->Controller()->enabled());
    EXPECT_EQ(Debug::ErrorCount(), 0);
}

TEST_F(HousePlayerAnimations, EveryPlayedStateIsThereAndEndsWithControlBack) {
    const std::set<std::string> names = PlayedStates();
    // Three names are fixed, so at least two more must come from hiding places. This catches a
    // scene in which the search finds none.
    ASSERT_GE(names.size(), 5u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // A missing state gives a negative index, which must be ruled out before it is used to
        // index the states below.
        const int index = controller->FindState(name, 0);
        ASSERT_GE(index, 0) << "a state of the first layer";
        const auto& state = controller->states()[static_cast<size_t>(index)];
        EXPECT_FALSE(state.def->loop) << "a looping state never reaches its end";
        EXPECT_FALSE(state.def->clip.empty()) << "moves the player";

        // Every state starts from the same spot in the lobby, so the movement of one animation
        // does not carry over into the next.
        player->TeleportTo(Vector3(2.0f, 0.05f, 2.0f), true);
        h->Step(5);
        PlayerAnim()->Play(name);
        EXPECT_TRUE(PlayerAnim()->IsPlaying());
        EXPECT_FALSE(player->Controller()->enabled());
        h->Step();
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(name));
        // The wait is limited to half a second beyond the state's length; a negative result means
        // the animation did not end in that time.
        const float took = StepUntilAnimationEnds(state.length + 0.5f);
        ASSERT_GE(took, 0.0f) << "ends";
        // The end is expected at the share kEndTime of the state's length, not at its last frame,
        // with 0.1 s allowed for the frame steps.
        EXPECT_NEAR(took, state.length * GameCore::PlayerAnimController::kEndTime, 0.1f);
        EXPECT_FALSE(animator->enabled());
        EXPECT_FALSE(PlayerAnim()->AnimationMode());
        EXPECT_TRUE(player->enabled());
        EXPECT_TRUE(player->Controller()->enabled());
        EXPECT_TRUE(GameCore::UI::Adapter::AdaptersConfig::Inst()->ControlEnabled());
    }
}

// A name the state machine lacks would leave the player without control for ever.
TEST_F(HousePlayerAnimations, AStateTheMachineLacksEndsAtTheNextFrameWithControlBack) {
    int ended = 0;
    GameCore::Action<> onEnd([&] { ++ended; });
    PlayerAnim()->OnExitAnimation.Subscribe(onEnd);
    PlayerAnim()->Play("noSuchState");
    // Play reports a playing animation even for an unknown name. The end comes only with the next
    // step, and OnExitAnimation must still fire once so that whoever waits for it goes on.
    EXPECT_TRUE(PlayerAnim()->IsPlaying());
    h->Step();
    PlayerAnim()->OnExitAnimation.UnSubscribe(onEnd);
    EXPECT_FALSE(PlayerAnim()->IsPlaying());
    EXPECT_EQ(ended, 1) << "its waiters hear the end";
    EXPECT_TRUE(player->enabled());
    EXPECT_TRUE(player->Controller()->enabled());
    EXPECT_FALSE(PlayerAnim()->AnimationMode());
}

}  // namespace
}  // namespace HouseTest
