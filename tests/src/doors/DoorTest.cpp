// Doors: the tap chain case by case, keys, swings, the bot barrier, the bot's requests and the
// shake.
#include "DoorFixture.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "GameCore/Crunch/CrunchController.h"
#include "GameCore/Tools/LexiLoc.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/OcclusionPortal.h"

namespace DoorTests {
namespace {

// The player may open this door, but its lock asks for an item of kind 0 and the bot may not open
// it. The key ends up on the object given as targetObject.
constexpr const char* kKeyed =
    R"({ "IsDoorOpenWithPlayer": true, "BotCanOpen": false, "UnlockMessage": "Unlocked", "KeySettings": { "RequireKey": true, "ItemType": 0, "targetObject": "#lockobj" } })";

// The cell, the event and the portal change inside the tap itself, while the leaf needs its 1 s
// tween. Waiting 1.2 s leaves a margin before the angle is read.
TEST_F(DoorFixture, AClosedUnlockedDoorOpensOnATapAndSwingsAwayFromTheOpener) {
    Load();
    door->Action(nullptr);
    EXPECT_TRUE(IsOpen());
    ASSERT_EQ(changes, std::vector<bool>{true});
    EXPECT_TRUE(door->GetComponent<Engine::OcclusionPortal>()->open());
    Seconds(1.2f);
    // The opener stands at the origin, on the door's local x = 0 side: the swing goes positive.
    EXPECT_NEAR(LeafYaw(), 90, 0.5f);
    // The slide follows the sign of the swing: +0.3 here and -0.3 when the door turns the other
    // way.
    EXPECT_NEAR(GameObject::Find("Slide")->transform()->localPosition().x, 0.3f, 1e-3f);
}

TEST_F(DoorFixture, AnOpenerOnThePositiveSideSwingsTheDoorTheOtherWay) {
    DoorSetup s;
    s.x = -2;  // the origin lies at local x = +2
    Load(s);
    door->Action(nullptr);
    Seconds(1.2f);
    // The engine may report this angle as 270; LeafYaw folds it to -90.
    EXPECT_NEAR(LeafYaw(), -90, 0.5f);
    EXPECT_NEAR(GameObject::Find("Slide")->transform()->localPosition().x, -0.3f, 1e-3f);
}

// The taps fall at 0 s, 0.5 s and 1.1 s after the opening. The middle one lies inside the first
// second and is ignored, the last one closes the door.
TEST_F(DoorFixture, AnOpenDoorIgnoresTapsForOneSecondThenClosesAndItsPortalsCloseAtTheEnd) {
    Load();
    door->Action(nullptr);
    Seconds(0.5f);
    door->Action(nullptr);
    EXPECT_TRUE(IsOpen());
    Seconds(0.6f);
    door->Action(nullptr);
    EXPECT_FALSE(IsOpen());
    // Exactly two entries show that the ignored tap raised no event either.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    auto* portal = door->GetComponent<Engine::OcclusionPortal>();
    EXPECT_TRUE(portal->open());  // the closing swing still runs
    // The portal may shut only after the leaf has come to rest, since a closed portal hides what
    // can still be seen through the moving door.
    Seconds(1.2f);
    EXPECT_FALSE(portal->open());
    EXPECT_NEAR(LeafYaw(), 0, 0.5f);
}

// Each row blocks the tap in one way and leaves the other condition harmless, so a failing row
// points at a single cause.
struct IgnoredTap {
    const char* name;
    bool botHeld;
    bool gateOpen;
};

// Uses the parameter interface instead of TestWithParam, because the fixture already derives from
// Test and a second Test base would clash.
class DoorIgnores : public DoorFixture, public ::testing::WithParamInterface<IgnoredTap> {};

TEST_P(DoorIgnores, TheTap) {
    Load();
    // Both conditions are set after Load, once the door has started, and the tap follows without a
    // frame in between.
    door->IsBotInteracted = GetParam().botHeld;
    gate->SetValue(GetParam().gateOpen);
    door->Action(nullptr);
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(changes.empty());
    // An ignored tap differs from a refused one: a refusal shakes the door and shows a message,
    // this leaves no trace.
    EXPECT_FALSE(door->IsShaking());
}

INSTANTIATE_TEST_SUITE_P(Cases, DoorIgnores,
                         ::testing::Values(IgnoredTap{"WhileTheBotWorksIt", true, true},
                                           IgnoredTap{"WhileItsGateIsShut", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DoorFixture, ADoorThePlayerCannotOpenShakesAndShowsItsLockMessage) {
    DoorSetup s;
    s.spec = R"({ "IsDoorOpenWithPlayer": false, "BotCanOpen": true })";
    Load(s);
    door->Action(nullptr);
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(door->IsShaking());
    ASSERT_EQ(messages.size(), 1u);
    // The expected text goes through the same localisation call, so the check does not depend on
    // the language in use.
    EXPECT_EQ(messages[0], LexiLoc::Localized("Двери что-то мешает открыться"));
    // BotCanOpen is true in this spec, yet the request leaves the door shut. The frame gives the
    // request time to be carried out before the check.
    door->BotAction(true);
    h->Step();
    EXPECT_FALSE(IsOpen());  // the bot is refused too
}

TEST_F(DoorFixture, ALockedOpenDoorClosesOnATap) {
    DoorSetup s;
    s.spec = kKeyed;
    s.open = true;
    s.locked = true;
    Load(s);
    // Gets past the first second, in which an open door ignores taps.
    Seconds(1.1f);
    // No key is in the hand here: the lock stands in the way of opening, not of closing.
    door->Action(nullptr);
    EXPECT_FALSE(IsOpen());
}

TEST_F(DoorFixture, AKeyedDoorWithoutTheKeyShowsTheItemMessageAndShakesOnce) {
    DoorSetup s;
    s.spec = kKeyed;
    s.locked = true;
    Load(s);
    door->Action(nullptr);
    h->Step(2);
    door->Action(nullptr);
    // Each refused tap sends its own item message, so two taps give two entries, and the lock
    // stays set after both.
    EXPECT_EQ(itemMessages.size(), 2u);
    EXPECT_TRUE(door->IsShaking());
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(lockCell->Cell.value());
}

TEST_F(DoorFixture, ALockWithoutKeyRequirementShowsTheLocalisedMessageAndShakes) {
    DoorSetup s;
    // There are no KeySettings, so the refusal goes out as a plain message and the item message
    // list stays empty.
    s.spec = R"({ "IsDoorOpenWithPlayer": true, "BotCanOpen": false, "LockMessage": "Locked" })";
    s.locked = true;
    Load(s);
    door->Action(nullptr);
    EXPECT_EQ(messages, std::vector<std::string>{LexiLoc::Localized("Locked")});
    EXPECT_TRUE(itemMessages.empty());
    EXPECT_TRUE(door->IsShaking());
}

// One tap does one thing: the first spends the key and clears the lock while the door stays shut,
// and only the second opens it.
TEST_F(DoorFixture, TheKeyUnlocksStaysInTheTurningLockAndTheDoorOpensOnTheNextTap) {
    DoorSetup s;
    s.spec = kKeyed;
    s.locked = true;
    Load(s);
    Item::ItemTag* key = GiveKey();
    ASSERT_TRUE(inventory().Hand().IsBusy());
    door->Action(nullptr);
    EXPECT_FALSE(lockCell->Cell.value());
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(messages, std::vector<std::string>{LexiLoc::Localized("Unlocked")});
    EXPECT_FALSE(inventory().Hand().IsBusy());
    EXPECT_TRUE(inventory().IsEmpty());
    Engine::Transform* lock = GameObject::Find("Lock")->transform();
    // The key is not destroyed on use; it is hung under the lock object and turns with it.
    EXPECT_EQ(key->transform()->parent(), lock);
    EXPECT_NEAR(key->transform()->localScale().x, 0.75f, 1e-5f);
    // The end of the frame, then one physics step: 90 degrees over 2 s of 0.02 s steps.
    h->Step(3);
    // 90 degrees in 2 s is 45 degrees per second, or 0.9 per physics step. One to three steps give
    // 0.9, 1.8 or 2.7, hence a multiple of 0.9 between the two bounds.
    float turned = lock->localEulerAngles().z;
    EXPECT_NEAR(std::fmod(turned, 0.9f), 0, 1e-2f);
    EXPECT_GT(turned, 0.8f);
    EXPECT_LT(turned, 3.0f);
    // Longer than the 2 s turn, so the lock has stopped. The tolerance of 1 degree is about one
    // step of turning.
    Seconds(2.5f);
    EXPECT_NEAR(lock->localEulerAngles().z, 90.0f, 1.0f);
    door->Action(nullptr);
    EXPECT_TRUE(IsOpen());
}

TEST_F(DoorFixture, AKeyWhoseWorldCopyIsGoneStillUnlocksAndLeavesTheHand) {
    DoorSetup s;
    s.spec = kKeyed;
    s.locked = true;
    Load(s);
    Item::ItemTag* key = GiveKey();
    // The object goes at once, while the inventory still lists the item. The key pointer must not
    // be used after this line.
    Engine::Object::DestroyImmediate(key->gameObject());
    door->Action(nullptr);
    EXPECT_FALSE(lockCell->Cell.value());
    EXPECT_FALSE(inventory().Hand().IsBusy());
    EXPECT_TRUE(inventory().IsEmpty());
}

TEST_F(DoorFixture, TheBarrierFollowsTheSwingAndALockedDoorTheBotCannotOpenKeepsItOn) {
    DoorSetup s;
    s.spec = kKeyed;
    s.locked = true;
    Load(s);
    EXPECT_TRUE(barrier->activeSelf());
    // Clearing the lock of a closed door lowers the barrier within the call, with no frame needed.
    lockCell->SetValue(false);
    EXPECT_FALSE(barrier->activeSelf());
    door->Action(nullptr);  // opening, 1 s swing
    Seconds(0.6f);
    EXPECT_FALSE(barrier->activeSelf());
    // Off at 0.6 s and on at 0.8 s, so the barrier comes up in the later part of the opening swing
    // and not at the tap.
    Seconds(0.2f);
    EXPECT_TRUE(barrier->activeSelf());
    Seconds(0.5f);
    EXPECT_TRUE(barrier->activeSelf());  // kept after the swing
    door->Action(nullptr);               // closing
    h->Step();
    EXPECT_TRUE(barrier->activeSelf());
    // In the closing swing the barrier is still on after one frame and off by 0.42 s, well before
    // the leaf is shut.
    Seconds(0.4f);
    EXPECT_FALSE(barrier->activeSelf());
    Seconds(0.8f);
    EXPECT_FALSE(barrier->activeSelf());
}

TEST_F(DoorFixture, TheBotsOpeningMakesNoCreakAndAClosedDoorsCloseRequestLeavesTheNextCreak) {
    Load();
    // Nothing is left to do for this request, so it must not leave the bot flag set, or the
    // player's next opening would go without its creak.
    door->BotAction(false);  // already closed
    h->Step();
    EXPECT_FALSE(door->IsOpenedWithBot);
    door->Action(nullptr);
    EXPECT_EQ(attentions.size(), 1u);  // the player's opening creaks
    Seconds(1.2f);
    // The creak of the player's opening has been counted, so anything found later belongs to the
    // bot's closing.
    attentions.clear();
    door->BotAction(false);
    // The flag goes up with the request and is cleared once the frame has carried it out. It marks
    // the move as the bot's, which keeps the creak away.
    EXPECT_TRUE(door->IsOpenedWithBot);
    h->Step();
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(attentions.empty());
    EXPECT_FALSE(door->IsOpenedWithBot);
}

TEST_F(DoorFixture, TheBotHoldsTheDoorOpenUntilItClosesIt) {
    Load();
    door->BotAction(true);
    h->Step();
    EXPECT_TRUE(IsOpen());
    Seconds(1.2f);
    // The tap comes 1.2 s after the opening, past the first second, so it is the bot's hold that
    // stops it.
    door->Action(nullptr);
    EXPECT_TRUE(IsOpen());
    door->BotAction(false);
    h->Step();
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(door->IsBotInteracted);
}

// The yaw of the leaf after each frame of a shake, until it ends.
std::vector<float> ShakeYaws(DoorFixture& f, Door* door, const std::function<float()>& yaw,
                             const std::function<void()>& step) {
    // The two callables are passed in because Step and LeafYaw are reached through protected
    // members of the fixture, which a free function cannot use.
    std::vector<float> seen;
    // The limit of 200 frames is 4 s. A shake that never ended would leave the loop there and fail
    // the caller's IsShaking check.
    for (int i = 0; i < 200 && door->IsShaking(); ++i) {
        // Steps before reading, so the yaw at rest is not recorded and the list length equals the
        // number of frames the shake took.
        step();
        seen.push_back(yaw());
    }
    (void)f;
    return seen;
}

TEST_F(DoorFixture, TheDefaultShakeSwingsOutAndBackWithinAFewStepsAndEndsStraight) {
    DoorSetup s;
    s.spec = R"({ "IsDoorOpenWithPlayer": false, "BotCanOpen": true })";
    Load(s);
    Seconds(1.1f);  // the start-up closing swing is over
    door->Action(nullptr);
    auto seen = ShakeYaws(
        *this, door, [this] { return LeafYaw(); }, [this] { h->Step(); });
    EXPECT_FALSE(door->IsShaking());
    // Smooth time 0 is clamped to the smooth damp's least: each swing lands within one step.
    ASSERT_EQ(seen.size(), 2u);
    // The first frame holds the swing out and the second the return, so the first value is the
    // full reach.
    EXPECT_GE(seen[0], 0.5f);
    EXPECT_LT(seen[0], 1.0f);
    EXPECT_NEAR(LeafYaw(), 0, 1e-4f);
}

TEST_F(DoorFixture, ASlowShakeSwingsToBothSides) {
    DoorSetup s;
    s.spec =
        R"({ "IsDoorOpenWithPlayer": false, "BotCanOpen": true, "ShakingSettings": { "Time": { "Min": 2, "Max": 1 } } })";
    Load(s);
    Seconds(1.1f);
    door->Action(nullptr);
    auto seen = ShakeYaws(
        *this, door, [this] { return LeafYaw(); }, [this] { h->Step(); });
    EXPECT_FALSE(door->IsShaking());
    // The number of frames is not fixed here, so the reach on each side is taken from the extremes
    // of the whole list.
    float first = *std::max_element(seen.begin(), seen.end());
    float second = *std::min_element(seen.begin(), seen.end());
    EXPECT_GE(first, 0.4f);
    EXPECT_LT(first, 1.0f);
    EXPECT_LE(second, -0.4f);
    EXPECT_GT(second, -1.0f);
    EXPECT_NEAR(LeafYaw(), 0, 1e-4f);
}

TEST_F(DoorFixture, TheFinalDoorShakesTheTaggedObject) {
    DoorSetup s;
    s.type = "GameCore.InteractiveObject.Door.InteractiveFinalDoor";
    s.spec = R"({ "IsDoorOpenWithPlayer": false, "BotCanOpen": true, "ShakingSettings": { "MaxAngle": 0.2 } })";
    Load(s);
    // Only a change would matter, so the starting state is kept for comparison and not assumed.
    bool barrierAtStart = barrier->activeSelf();
    Engine::Transform* front = GameObject::Find("FinalLeaf")->transform();
    door->Action(nullptr);
    h->Step();
    // The same folding as in LeafYaw, applied to the tagged object; the door's own leaf must stay
    // straight.
    float y = front->localEulerAngles().y;
    EXPECT_NEAR(y > 180 ? y - 360 : y, 0.5f, 1e-3f);  // below 0.51 read as 0.51: every swing 0.5
    EXPECT_NEAR(LeafYaw(), 0, 1e-5f);
    Seconds(0.5f);
    EXPECT_FALSE(door->IsShaking());
    EXPECT_EQ(barrier->activeSelf(), barrierAtStart);
}

TEST_F(DoorFixture, ADoorMadeUnselectableByItsFirstChangeRetagsItsColliders) {
    DoorSetup s;
    s.spec = R"({ "IsDoorOpenWithPlayer": true, "BotCanOpen": true, "IsDisactiveDoorOnActive": true })";
    Load(s);
    // Added after the door has started, and still retagged by the first tap.
    auto* c = GameObject::Find("Leaf")->AddComponent<Engine::BoxCollider>();
    door->Action(nullptr);
    EXPECT_EQ(c->gameObject()->tag(), "Used");
}

// Needs its own small scene, because the fixture's scene fills in all the references. This door is
// given only its open cell.
TEST(DoorLoad, AMissingRequiredReferenceIsALoadErrorAndTheDoorStaysInert) {
    Engine::Debug::Clear();
    Engine::Testing::EngineHarness h(
        Engine::Testing::HarnessOptions{.frameTime = 0.02f, .fixedDeltaTime = 0.02f, .assetsRoot = "", .seed = 1});
    ASSERT_NE(h.LoadSceneJson(R"({ "objects": [
      { "id": "open", "name": "Open", "components": [{ "type": "GameCore.BoolCellContainer" }] },
      { "id": "door", "name": "Door", "components": [{ "type": "GameCore.InteractiveObject.Door.InteractiveBaseDoor",
          "_properties": { "IsDoorOpenWithPlayer": true, "BotCanOpen": true }, "_devSettings": { "DoorIsOpen": "#open" } }] } ] })"),
              nullptr);
    // The error count is read after the first frame, and the log was cleared at the top, so errors
    // of earlier tests do not count.
    h.Step();
    EXPECT_GT(Engine::Debug::ErrorCount(), 0);
    auto* door = GameObject::Find("Door")->GetComponent<Door>();
    auto* open = GameObject::Find("Open")->GetComponent<BoolCellContainer>();
    // The component is still there and can be called, but the tap must leave the open cell alone.
    door->Action(nullptr);
    EXPECT_FALSE(open->Cell.value());
}

}  // namespace
}  // namespace DoorTests
