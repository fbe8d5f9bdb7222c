// The house's hiding places with the scene's own player: hiding in and out of the corridor
// locker, and a stand-in search that decides a catch by the hidden mark.
#include <typeinfo>

#include "Amble/BobModule.h"
#include "Amble/FootstepController.h"
#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotStatus.h"
#include "GameCore/Bot/FSM/InteractionHideObject.h"
#include "GameCore/Events/GameEventManager.h"
#include "GameCore/GameManager/GameManager.h"
#include "GameCore/HideAndSeek/HideObject.h"
#include "GameCore/HideAndSeek/HideObjectsController.h"
#include "GameCore/HideAndSeek/PlayerHiddenMark.h"
#include "GameCore/Player/PlayerAnimController.h"
#include "HouseFixture.h"
#include "UI/Adapter/AdaptersConfig.h"
#include "UI/Adapter/HideAndSeekAdapter.h"
#include "engine/animation/Animator.h"
#include "engine/input/KeyCode.h"

namespace HouseTest {
namespace {

using GameCore::HideObject;
using GameCore::PlayerHiddenMark;

// A search as the bot makes one: open the place, then catch the player when his mark names it.
bool StandInSearch(HideObject* place, GameObject* bot) {
    // Passing the bot as the actor makes this a search; the tests pass null for the player's own
    // tap.
    place->Action(bot);
    auto* player = GameObject::FindWithTag("Player");
    auto* mark = player ? player->GetComponent<PlayerHiddenMark>() : nullptr;
    // Being hidden is not enough: the mark has to point at this very place. Without a player or a
    // mark the answer is false.
    return mark && mark->hideObject.get() == place;
}

// Puts the player in front of the locker and records each OnHide event. Tests then call Action on
// a place, once to hide and again to come out, and compare the footsteps, bob, controller and
// current adapter before, during and after.
class HouseHiding : public HouseFixture {
protected:
    void SetUp() override {
        HouseFixture::SetUp();
        h->Step(5);
        GameCore::HideObject::OnHide.Subscribe(
            GameCore::Action<HideObject*, bool>([this](HideObject*, bool hidden) { hides.push_back(hidden); }));
        locker = GameObject::Find("HideLocker")->GetComponent<HideObject>();
        ASSERT_NE(locker, nullptr);
        // The point is in the locker's own space, 0.8 along its z axis, so it follows the locker's
        // position and turn.
        player->TeleportTo(locker->transform()->TransformPoint(Vector3(0, 0.05f, 0.8f)), true);
        h->Step(5);
    }
    void TearDown() override {
        // Clears the whole list, since the handler captures this and would outlive the fixture.
        for (auto& cb : HideObject::OnHide.GetInvocationList()) HideObject::OnHide.UnSubscribe(cb);
        HouseFixture::TearDown();
    }
    bool BobOn() const {
        // Compares exact types, so a module derived from BobModule would not count; with no match
        // the bob is taken as off.
        for (auto* m : player->Modules())
            if (typeid(*m) == typeid(Amble::BobModule)) return m->enabled();
        return false;
    }
    // Silenced footsteps show as a controller without an asset.
    bool StepsOn() const { return player->GetComponent<Amble::FootstepController>()->GetFootstepAsset() != nullptr; }
    bool HideAdapterCurrent() const {
        // The cast gives null for any other kind of adapter, and for no adapter at all.
        return dynamic_cast<GameCore::UI::Adapter::HideAndSeekAdapter*>(
                   GameCore::UI::Adapter::AdaptersConfig::Inst()->CurrentAdapter()) != nullptr;
    }

    HideObject* locker = nullptr;
    // True for going in and false for coming out, in order.
    std::vector<bool> hides;
};

TEST_F(HouseHiding, TheHidingPlacesRegisterUnderTheirRooms) {
    auto* controller = GameCore::HideObjectsController::Inst();
    ASSERT_NE(controller, nullptr);
    for (auto room :
         {GameCore::LocationType::Hall1floor, GameCore::LocationType::ChildsRoom, GameCore::LocationType::Bedroom}) {
        auto* list = controller->GetHideObjects(room);
        ASSERT_NE(list, nullptr) << static_cast<int>(room);
        EXPECT_EQ(list->size(), 1u);
    }
}

TEST_F(HouseHiding, ThePlayerHidesAndComesOutWithStepsBobAndControlBack) {
    // Both have to be on beforehand, or finding them off later would prove nothing.
    ASSERT_TRUE(StepsOn());
    ASSERT_TRUE(BobOn());
    // The event, the mark and PlayerInside are checked with no frame in between, so they change
    // within the call. The rest is checked once the animation has ended.
    locker->Action(nullptr);
    EXPECT_EQ(hides, std::vector<bool>{true});
    ASSERT_NE(player->GetComponent<PlayerHiddenMark>(), nullptr) << "hidden from the tap on";
    EXPECT_TRUE(locker->PlayerInside());
    EXPECT_TRUE(PlayerAnim()->IsPlaying());
    // The helper returns a negative value when the animation still plays after 3 s, so zero or
    // more means it ended.
    ASSERT_GE(StepUntilAnimationEnds(), 0.0f) << "the entering animation ends";
    EXPECT_TRUE(PlayerHiddenMark::IsHide);
    EXPECT_FALSE(StepsOn());
    EXPECT_FALSE(BobOn());
    // The body's controller is off while the player component stays on, which lets him look round
    // without walking.
    EXPECT_FALSE(player->Controller()->enabled());
    EXPECT_TRUE(player->enabled()) << "looks round through the hide-and-seek adapter";
    EXPECT_TRUE(HideAdapterCurrent());

    locker->Action(nullptr);
    // Leaving is announced at once, though its animation begins later.
    EXPECT_EQ(hides, (std::vector<bool>{true, false}));
    // Needed before waiting for the end: with nothing playing yet, StepUntilAnimationEnds would
    // return 0 at once and the checks below would run too early.
    ASSERT_TRUE(StepUntilAnimationStarts()) << "behind the blackout";
    ASSERT_GE(StepUntilAnimationEnds(), 0.0f) << "the leaving animation ends";
    EXPECT_EQ(player->GetComponent<PlayerHiddenMark>(), nullptr);
    EXPECT_FALSE(PlayerHiddenMark::IsHide);
    EXPECT_FALSE(locker->PlayerInside());
    EXPECT_TRUE(StepsOn());
    EXPECT_TRUE(BobOn());
    EXPECT_TRUE(player->Controller()->enabled());
    EXPECT_TRUE(player->enabled());
    EXPECT_FALSE(HideAdapterCurrent());
}

// Each kind of hiding place: the way in and the way out played on the player to their ends.
class HouseHidingPlaces : public HouseHiding, public ::testing::WithParamInterface<const char*> {
protected:
    // Looks at layer 0, where the hiding states are played.
    bool Playing(const char* state) const {
        return player->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
};

TEST_P(HouseHidingPlaces, ThePlayerWalksInAndOutToTheExitPointWithControlBack) {
    auto* place = GameObject::Find(GetParam())->GetComponent<HideObject>();
    ASSERT_NE(place, nullptr);
    Transform* outside = place->transform()->Find("OutsidePoint");
    Transform* inside = place->transform()->Find("InsidePoint");
    ASSERT_TRUE(outside && inside);
    // Distance on the plan between the two points. The checks use a tenth of it, so they suit
    // places of different depth.
    const float way = Across(outside->position(), inside->position());
    player->TeleportTo(outside->position() + Vector3(0, 0.05f, 0), true);
    h->Step(5);

    place->Action(nullptr);
    // The way in begins within the call, unlike the way out, which has to be waited for.
    ASSERT_TRUE(PlayerAnim()->IsPlaying());
    EXPECT_FALSE(player->Controller()->enabled());
    // Catches the player between the points: more than a tenth of the way from both.
    h->Step(24);
    EXPECT_TRUE(Playing("hideEnter"));
    EXPECT_GT(Across(At(), outside->position()), 0.1f * way) << "on the way in";
    EXPECT_GT(Across(At(), inside->position()), 0.1f * way);
    ASSERT_GE(StepUntilAnimationEnds(), 0.0f) << "the way in ends";
    EXPECT_LT(Across(At(), inside->position()), 0.02f) << "inside";
    EXPECT_TRUE(place->PlayerInside());
    EXPECT_TRUE(player->enabled()) << "looks round through the hide-and-seek adapter";
    EXPECT_FALSE(player->Controller()->enabled());
    EXPECT_TRUE(HideAdapterCurrent());
    // He has to hold his place after the animation has let go of him.
    h->Step(30);
    EXPECT_LT(Across(At(), inside->position()), 0.02f) << "stays in";

    place->Action(nullptr);
    ASSERT_TRUE(StepUntilAnimationStarts()) << "behind the blackout";
    h->Step(24);
    EXPECT_TRUE(Playing("hideExit"));
    EXPECT_GT(Across(At(), inside->position()), 0.1f * way) << "on the way out";
    ASSERT_GE(StepUntilAnimationEnds(), 0.0f) << "the way out ends";
    EXPECT_LT(Across(At(), outside->position()), 0.02f) << "at the exit point";
    // Across leaves out the height, so it is checked on its own.
    EXPECT_NEAR(At().y, outside->position().y, 0.05f);
    EXPECT_FALSE(place->PlayerInside());
    EXPECT_TRUE(player->enabled());
    EXPECT_TRUE(player->Controller()->enabled());
    EXPECT_FALSE(PlayerAnim()->AnimationMode());
    EXPECT_TRUE(GameCore::UI::Adapter::AdaptersConfig::Inst()->ControlEnabled());
    EXPECT_FALSE(HideAdapterCurrent());
    h->Step(30);
    // Looser than the 0.02 above, because his controller is on again and may shift him slightly; a
    // larger push would mean he came out touching the place.
    EXPECT_LT(Across(At(), outside->position()), 0.05f) << "standing clear of the place";
    EXPECT_TRUE(player->IsGrounded());
}

// Skips the four letters of "Hide" to name the cases, so "HideBed" becomes "Bed". A new place
// needs a prefix of that length.
INSTANTIATE_TEST_SUITE_P(Places, HouseHidingPlaces, ::testing::Values("HideLocker", "HideWardrobe", "HideBed"),
                         [](const auto& info) { return std::string(info.param + 4); });

TEST_F(HouseHiding, AStandInSearchCatchesThePlayerOnlyInThePlaceHisMarkNames) {
    GameObject* bot = GameObject::Create("StandInBot");
    auto* bed = GameObject::Find("HideBed")->GetComponent<HideObject>();
    // There is no mark yet, so even the right place gives no catch.
    EXPECT_FALSE(StandInSearch(locker, bot)) << "nobody hides yet";
    locker->Action(nullptr);
    h->StepSeconds(1.0f);
    // The bed is searched while he is in the locker; this must leave his mark alone, as the next
    // search still finds it.
    EXPECT_FALSE(StandInSearch(bed, bot));
    EXPECT_TRUE(StandInSearch(locker, bot));
    EXPECT_TRUE(player->GetComponent<GameCore::PlayerAnimController>()->AnimationMode()) << "frozen by the search";
    locker->ResetHideObject();
    EXPECT_FALSE(locker->PlayerInside());
}

// The bot at the locker's approach point, searching it.
class HouseSearch : public HouseHiding {
protected:
    // The base has to run first, since it finds the locker and the player that the searches use.
    void SetUp() override {
        HouseHiding::SetUp();
        // Both handlers are kept in members so that TearDown can unsubscribe these same ones.
        onFinish = GameCore::Action<bool>([this](bool won) { finishes.push_back(won); });
        GameCore::GameEventManager::onFinishGame.Subscribe(onFinish);
        // Records the state being entered; the one being left is ignored.
        onState = Character::Bot::BotHandler([this](FMS::IState*, FMS::IState* s) { entered.push_back(s->State()); });
        Character::Bot::OnState.Subscribe(onState);
        bot = GameCore::BotStatus::Bot();
        ASSERT_NE(bot, nullptr);
    }
    void TearDown() override {
        GameCore::GameEventManager::onFinishGame.UnSubscribe(onFinish);
        Character::Bot::OnState.UnSubscribe(onState);
        HouseHiding::TearDown();
    }
    // Wakes the bot, sets him at the locker's enter point and lets two frames pass before forcing
    // the search state, so that the search starts from a bot already running and in place.
    void Search() {
        bot->gameObject()->SetActive(true);
        bot->Teleport(locker->AnimStngs().EnterPoint->position());
        h->Step(2);
        bot->ChangeState(std::make_shared<FMS::InteractionHideObject>(locker), false);
    }
    FMS::StateEnum Top() const { return bot->CurrentState()->State(); }

    Character::Bot* bot = nullptr;
    GameCore::Action<bool> onFinish;
    Character::Bot::BotHandler onState;
    // One entry per finished game, false when the player lost.
    std::vector<bool> finishes;
    std::vector<FMS::StateEnum> entered;
};

TEST_F(HouseSearch, AnEmptyPlaceIsOpenedClosedAndLeftForAPatrol) {
    player->TeleportTo(Rooms().front().Spot() + Vector3(0, 0.05f, 0), true);  // out of the bot's sight
    Search();
    ASSERT_EQ(Top(), FMS::StateEnum::InteractionHideObjects);
    // Still searching after 2 s and done after 3 s, so the whole search of an empty place ends
    // between the two.
    h->StepSeconds(2.0f);
    EXPECT_EQ(Top(), FMS::StateEnum::InteractionHideObjects) << "the pause and the closing";
    h->StepSeconds(1.0f);
    // The patrol may already be opening a door on its way.
    ASSERT_GE(entered.size(), 2u);
    // Steps back one entry when the bot is already at a door. With three entries ending in Patrol,
    // InteractionDoors the index is 3 - 1 - 1 = 1, the patrol; otherwise it is the last entry.
    EXPECT_EQ(entered[entered.size() - 1 - (Top() == FMS::StateEnum::InteractionDoors ? 1 : 0)], FMS::StateEnum::Patrol);
    EXPECT_NE(Top(), FMS::StateEnum::InteractionHideObjects);
    EXPECT_TRUE(finishes.empty());
}

TEST_F(HouseSearch, APlayerInsideIsPulledOutCaughtAndRespawnedWithStepsAndControlBack) {
    // Read before the catch, to be compared with the count after the respawn.
    const int tries = GameCore::GameManager::Instance()->ReplayTries;
    locker->Action(nullptr);
    // Lets the way in play before the bot begins.
    h->StepSeconds(1.0f);
    ASSERT_TRUE(locker->PlayerInside());
    Search();
    h->StepSeconds(1.0f);
    // One second is enough here, while an empty place keeps the bot searching for more than two.
    EXPECT_EQ(Top(), FMS::StateEnum::Killing);
    // Null covers both a removed mark and one that no longer names a place.
    EXPECT_EQ(player->GetComponent<PlayerHiddenMark>() ? player->GetComponent<PlayerHiddenMark>()->hideObject.get() : nullptr,
              nullptr)
        << "the mark is gone";
    EXPECT_FALSE(GameCore::UI::Adapter::AdaptersConfig::Inst()->ControlEnabled());
    h->StepSeconds(6.0f);
    // Comparing the whole list also shows that the game finished once and not repeatedly.
    ASSERT_EQ(finishes, std::vector<bool>{false});
    EXPECT_FALSE(locker->PlayerInside()) << "reset a second after the catch";
    // Covers the rest of the catch and the respawn, after which one try is gone and the bot
    // patrols again.
    h->StepSeconds(15.0f);
    EXPECT_EQ(GameCore::GameManager::Instance()->ReplayTries, tries - 1);
    EXPECT_TRUE(StepsOn());
    EXPECT_TRUE(player->Controller()->enabled());
    EXPECT_TRUE(GameCore::UI::Adapter::AdaptersConfig::Inst()->ControlEnabled());
    EXPECT_EQ(Top(), FMS::StateEnum::Patrol);
}

TEST_F(HouseHiding, ACrouchingPlayerIsStoodUpBeforeHeHides) {
    // A latched crouch, as the toggle button leaves it.
    player->Movement().Crouch().crouchToggle =
        Amble::Player::MovementSettings::CrouchSettings::CrouchToggleOption::CrouchToggleOnly;
    // Switches the crouch directly, without a key press.
    player->ForceChangeCrouchState();
    h->Step(5);
    ASSERT_TRUE(player->IsCrouching());
    locker->Action(nullptr);
    // No frame runs after the tap, so he is stood up within Action itself.
    EXPECT_FALSE(player->IsCrouching());
}

// A player without a state machine for scripted animations: each transition ends at once.
TEST_F(HouseFixture, WithoutPlayerAnimationsHidingAndLeavingEndAtOnce) {
    // The animator has to go before the first Action, which then has no animation to wait for.
    Object::DestroyImmediate(player->GetComponent<Animator>());
    h->Step(5);
    auto* locker = GameObject::Find("HideLocker")->GetComponent<HideObject>();
    locker->Action(nullptr);
    // Checked without a frame in between, as hiding completes inside the call; leaving is given
    // two frames below.
    EXPECT_NE(player->GetComponent<PlayerHiddenMark>(), nullptr);
    EXPECT_FALSE(player->Controller()->enabled());
    EXPECT_TRUE(player->enabled());
    locker->Action(nullptr);
    h->Step(2);
    EXPECT_EQ(player->GetComponent<PlayerHiddenMark>(), nullptr);
    EXPECT_TRUE(player->Controller()->enabled());
    EXPECT_TRUE(player->enabled());
    EXPECT_FALSE(player->GetComponent<GameCore::PlayerAnimController>()->AnimationMode());
}

}  // namespace
}  // namespace HouseTest
