/*
 * Checks trigger volumes by moving bodies through a stepped physics world and reading what the
 * components on the volumes then report. A body's new position counts once a frame has run, so the
 * walking tests step with the player outside first and then move it with WalkTo, which steps
 * again. State flows from a volume's controller through its change action to a listener: a log
 * held by the test, or a lock that turns two areas into one bool cell. The last tests put an
 * action component on the volume instead and count the calls that reach its target.
 */
#include "CellsFixture.h"

#include "GameCore/InteractiveObject/IInteractiveObject.h"
#include "GameCore/TriggerAreas/LockTriggerController.h"
#include "GameCore/TriggerAreas/TriggerController.h"
#include "GameCore/TriggerAreas/TriggerToAction.h"

namespace CellsTests {
namespace {

using GameCore::InteractiveObject::LockTriggerController;
using GameCore::InteractiveObject::TriggerController;

// Remembers every state a trigger controller reports.
struct StateLog {
    std::vector<bool> seen;
    // The handler captures the address of this log, so a copy's handler would still write to the
    // original. The tests keep the log in a local and hand out a pointer to it.
    GameCore::Action<bool> handler{[this](bool v) { seen.push_back(v); }};
};

class TriggerControllerTest : public CellsFixture {
protected:
    TriggerController* Area(const Vector3& position, StateLog* log = nullptr) {
        auto* area = Volume(position, "Area")->AddComponent<TriggerController>();
        // Subscribed after the component is added, so the log holds changes from this point on and
        // nothing raised while the area was being set up.
        if (log) area->OnChangeTriggerState.Subscribe(log->handler);
        return area;
    }
};

// The cube spans x from -1 to 1. The player, 0.4 in radius, is well clear of it at x = -6 and
// fully inside at x = 0.
TEST_F(TriggerControllerTest, ThePlayerWalkingInAndOutIsReportedOnceEachWay) {
    StateLog log;
    TriggerController* area = Area(Vector3(0, 1, 0), &log);
    auto* player = Player(Vector3(-6, 0, 0));
    h.Step();
    WalkTo(player, Vector3(0, 0, 0));
    EXPECT_EQ(log.seen, std::vector<bool>{true});
    EXPECT_TRUE(area->OnTrigger());
    EXPECT_EQ(area->player(), player) << "the character controller is the capsule it remembers";
    // Other bodies coming and going, even one tagged as the player without a capsule, report nothing.
    GameObject* crate = Crate(Vector3(6, 1, 0));
    // The crate goes in and out while the player stands inside. A controller that took any leaving
    // body for the player would add a false to the log here.
    crate->transform()->set_position(Vector3(0.3f, 1, 0.3f));
    h.Step();
    crate->transform()->set_position(Vector3(6, 1, 0));
    h.Step();
    EXPECT_EQ(log.seen, std::vector<bool>{true});
    WalkTo(player, Vector3(-6, 0, 0));
    EXPECT_EQ(log.seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(area->OnTrigger());
    EXPECT_EQ(area->player(), nullptr);
}

// The crate carries the player's tag but has no character controller, so this fails if the tag
// alone is enough to set the state.
TEST_F(TriggerControllerTest, APlayerTaggedBodyWithoutACapsuleDoesNotCount) {
    StateLog log;
    TriggerController* area = Area(Vector3(0, 1, 0), &log);
    GameObject* fake = Crate(Vector3(6, 1, 0), "Player");
    h.Step();
    fake->transform()->set_position(Vector3(0, 1, 0));
    h.Step();
    EXPECT_FALSE(area->OnTrigger());
    EXPECT_TRUE(log.seen.empty());
}

TEST_F(TriggerControllerTest, AReEnabledControllerStartsEmpty) {
    StateLog log;
    TriggerController* area = Area(Vector3(0, 1, 0), &log);
    auto* player = Player(Vector3(-6, 0, 0));
    h.Step();
    WalkTo(player, Vector3(0, 0, 0));
    area->set_enabled(false);
    EXPECT_TRUE(area->OnTrigger()) << "disabling alone changes nothing";
    // The reset happens within this call: no frame runs before the checks, and the player is still
    // standing inside. Listeners get the false like any other change.
    area->set_enabled(true);
    EXPECT_FALSE(area->OnTrigger());
    EXPECT_EQ(log.seen, (std::vector<bool>{true, false}));
}

TEST_F(TriggerControllerTest, APlayerWhoLeftWhileTheVolumeWasInactiveIsForgotten) {
    StateLog log;
    TriggerController* area = Area(Vector3(0, 1, 0), &log);
    auto* player = Player(Vector3(-6, 0, 0));
    GameObject* crate = Crate(Vector3(6, 1, 0));
    h.Step();
    WalkTo(player, Vector3(0, 0, 0));
    ASSERT_TRUE(area->OnTrigger());
    area->gameObject()->SetActive(false);
    WalkTo(player, Vector3(-6, 0, 0));  // no leave is reported while the volume is out of the world
    // The state is already cleared when this returns, before any step. The log checked below shows
    // that the clearing was reported once, as a false.
    area->gameObject()->SetActive(true);
    EXPECT_FALSE(area->OnTrigger());
    EXPECT_EQ(area->player(), nullptr);
    crate->transform()->set_position(Vector3(0.3f, 1, 0.3f));
    h.Step();
    EXPECT_FALSE(area->OnTrigger()) << "another body entering does not bring the absent player back";
    EXPECT_EQ(log.seen, (std::vector<bool>{true, false}));
    // A player still inside when the volume comes back is reported by its new enter.
    WalkTo(player, Vector3(0, 0, 0));
    // Off and on again with no frame between: the player has not moved, yet the next step must
    // deliver a fresh enter and set the state again.
    area->gameObject()->SetActive(false);
    area->gameObject()->SetActive(true);
    h.Step();
    EXPECT_TRUE(area->OnTrigger());
    EXPECT_EQ(area->player(), player);
}

TEST_F(TriggerControllerTest, WritingTheSameStateRaisesNothing) {
    StateLog log;
    TriggerController* area = Area(Vector3(0, 1, 0), &log);
    // A new area already reads false, so this first write is no change either. Of the three writes
    // just the second is reported.
    area->set_OnTrigger(false);
    area->set_OnTrigger(true);
    area->set_OnTrigger(true);
    EXPECT_EQ(log.seen, std::vector<bool>{true});
}

// Where the player stands, and whether the lock reads locked there.
struct LockCase {
    const char* name;
    Vector3 stand;
    bool locked;
};

class LockTriggerTest : public TriggerControllerTest, public ::testing::WithParamInterface<LockCase> {
protected:
    // Good area around x = 0, bad area around x = 1.5: they overlap between 0.5 and 1.
    LockTriggerController* Lock() {
        // Both cubes are 2 m wide, so the good one covers x from -1 to 1 and the bad one from 0.5
        // to 2.5.
        good = Area(Vector3(0, 1, 0));
        bad = Area(Vector3(1.5f, 1, 0));
        isLock = Container(false, "IsLock");
        auto* lock = GameObject::Create("Lock")->AddComponent<LockTriggerController>();
        // The references are filled before any frame runs. Both tests that call Lock() step once
        // before they count on it listening.
        lock->_goodArea = good;
        lock->_badAtea = bad;
        lock->_isLock = isLock;
        return lock;
    }
    TriggerController* good = nullptr;
    TriggerController* bad = nullptr;
    GameCore::BoolCellContainer* isLock = nullptr;
};

// Each place is checked twice: on arrival, and after the player has gone back to the start, where
// the cell must read false whatever it held before.
TEST_P(LockTriggerTest, LockedOnlyInTheGoodAreaAndOutsideTheBadOne) {
    const LockCase c = GetParam();
    Lock();
    auto* player = Player(Vector3(-6, 0, 0));
    h.Step();
    WalkTo(player, c.stand);
    h.Step();  // the lock writes Value; the cell follows at the container's update
    EXPECT_EQ(isLock->Cell.value(), c.locked);
    EXPECT_EQ(isLock->Value, c.locked);
    WalkTo(player, Vector3(-6, 0, 0));
    h.Step();
    EXPECT_FALSE(isLock->Cell.value());
}

INSTANTIATE_TEST_SUITE_P(Places, LockTriggerTest,
                         ::testing::Values(LockCase{"good_only", Vector3(-0.6f, 0, 0), true},
                                           LockCase{"both", Vector3(0.75f, 0, 0), false},
                                           LockCase{"bad_only", Vector3(2.2f, 0, 0), false},
                                           LockCase{"neither", Vector3(-6, 0, 6), false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The player is inside the good area before the lock exists, so no change will be raised for the
// lock to hear. It has to read the area's present state when it starts.
TEST_F(LockTriggerTest, TheLockTakesTheStateAtStart) {
    good = Area(Vector3(0, 1, 0));
    auto* player = Player(Vector3(-6, 0, 0));
    h.Step();
    WalkTo(player, Vector3(-0.6f, 0, 0));
    ASSERT_TRUE(good->OnTrigger());
    bad = Area(Vector3(10, 1, 0));
    isLock = Container(false, "IsLock");
    auto* lock = GameObject::Create("Lock")->AddComponent<LockTriggerController>();
    lock->_goodArea = good;
    lock->_badAtea = bad;
    lock->_isLock = isLock;
    // Two frames leave room for the lock to write Value and for the container to carry it over to
    // Cell, whichever of them updates first.
    h.Step(2);
    EXPECT_TRUE(isLock->Cell.value());
}

TEST_F(LockTriggerTest, ADestroyedLockNoLongerListens) {
    LockTriggerController* lock = Lock();
    h.Step();
    // The areas were made without a log, so the single listener on each is the lock itself.
    ASSERT_EQ(good->OnChangeTriggerState.GetInvocationList().size(), 1u);
    ASSERT_EQ(bad->OnChangeTriggerState.GetInvocationList().size(), 1u);
    Engine::Object::Destroy(lock->gameObject());
    h.Step();
    EXPECT_TRUE(good->OnChangeTriggerState.GetInvocationList().empty());
    EXPECT_TRUE(bad->OnChangeTriggerState.GetInvocationList().empty());
    // Raises the change by hand, with no player needed. A lock still listening would turn the cell
    // true here.
    good->set_OnTrigger(true);
    h.Step();
    EXPECT_FALSE(isLock->Cell.value());
}

// Counts the actions it is asked for and remembers the last initiator.
class Switch : public Engine::Behaviour, public GameCore::InteractiveObject::IInteractiveObject {
public:
    // Both bases offer transform and name, so these overrides answer the interface's calls with
    // the component's own values.
    Engine::Transform* transform() const override { return Engine::Component::transform(); }
    const std::string& name() const override { return Engine::Component::name(); }
    void Action(GameObject* initiator) override {
        ++actions;
        lastInitiator = initiator;
    }
    int actions = 0;
    // Starts as a non-null marker that must never be dereferenced. It tells "never called" apart
    // from "called with a null initiator", which the test below expects.
    GameObject* lastInitiator = reinterpret_cast<GameObject*>(1);
};

using TriggerToActionTest = CellsFixture;

// Entering is what triggers the action: leaving adds nothing to the count, and a second entry adds
// one more. The initiator arrives as null rather than as the player's object.
TEST_F(TriggerToActionTest, WalkingInActsAsThePlayerAndLeavingDoesNothing) {
    auto* target = GameObject::Create("Lamp")->AddComponent<Switch>();
    Volume(Vector3(0, 1, 0))->AddComponent<GameCore::InteractiveObject::TriggerToAction>()->interactiveObject =
        target->gameObject();
    auto* player = Player(Vector3(-6, 0, 0));
    GameObject* crate = Crate(Vector3(6, 1, 0));
    h.Step();
    crate->transform()->set_position(Vector3(0, 1, 0));
    h.Step();
    EXPECT_EQ(target->actions, 0) << "only the player acts";
    WalkTo(player, Vector3(0, 0, 0));
    EXPECT_EQ(target->actions, 1);
    EXPECT_EQ(target->lastInitiator, nullptr);
    WalkTo(player, Vector3(-6, 0, 0));
    EXPECT_EQ(target->actions, 1);
    WalkTo(player, Vector3(0, 0, 0));
    EXPECT_EQ(target->actions, 2);
}

TEST_F(TriggerToActionTest, AnObjectWithoutAnInteractiveObjectIsLeftAlone) {
    GameObject* plain = GameObject::Create("Plain");
    Volume(Vector3(0, 1, 0))->AddComponent<GameCore::InteractiveObject::TriggerToAction>()->interactiveObject = plain;
    auto* player = Player(Vector3(-6, 0, 0));
    h.Step();
    // Drops whatever was logged while the scene was built, so the count below covers the walk into
    // the volume alone.
    Engine::Debug::Clear();
    WalkTo(player, Vector3(0, 0, 0));
    EXPECT_EQ(Engine::Debug::ErrorCount(), 0);
}

}  // namespace
}  // namespace CellsTests
