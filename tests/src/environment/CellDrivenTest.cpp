/*
 * Checks components driven by a boolean cell: some show objects or play something when it changes,
 * others write to cells after a delay. A test makes its cells, wires them into a component that is
 * still inactive, activates it and runs a frame so that it can start. Then it changes a cell or
 * taps the component and looks at the outcome. Immediate effects are read straight after the
 * change, timed ones after stepping the harness.
 */
#include "EnvironmentFixture.h"

#include "GameCore/InteractiveObject/InteractiveAnimation.h"
#include "GameCore/InteractiveObject/InteractiveTimer.h"
#include "GameCore/InteractiveObject/ObjectActivator.h"
#include "GameCore/InteractiveObject/OnClickHandler.h"
#include "GameCore/InteractiveObject/RevertTimer.h"
#include "engine/animation/TweenAnimation.h"
#include "engine/core/Time.h"

namespace EnvironmentTests {
namespace {

using namespace GameCore::InteractiveObject;

// Bind components act on the current value at start; listening ones wait for a change.
struct CellCase {
    const char* name;
    // The flip always goes to !initial, so this value and the target together decide both
    // expectations.
    bool initial;
    bool target;
    bool expectAtStart;   // the reaction has happened after the start frame
    bool expectAfterFlip; // ... after the cell changes to !initial
};

// This component binds, so a cell that already holds the target counts at the start.
class ObjectActivatorTable : public EnvironmentFixture, public ::testing::WithParamInterface<CellCase> {};

TEST_P(ObjectActivatorTable, ShowsExactlyWhileTheCellHoldsTheTarget) {
    const CellCase& c = GetParam();
    auto* cell = Container(c.initial);
    GameObject* shown = GameObject::Create("Shown");
    // A container serves here merely as a component with an enabled flag to switch.
    auto* enabled = GameObject::Create("Enabled")->AddComponent<BoolCellContainer>();
    auto* activator = Inactive<ObjectActivator>("Activator");
    activator->_cell = cell;
    activator->_targetValue = c.target;
    // Objects are switched through their active state and components through their enabled flag;
    // both lists have to follow the same cell.
    activator->_objects = {shown};
    activator->_components = {enabled};
    Activate(activator);
    h.Step();
    EXPECT_EQ(shown->activeSelf(), c.expectAtStart);
    EXPECT_EQ(enabled->enabled(), c.expectAtStart);
    // No frame runs before the next checks, so the change has to reach the activator inside this
    // call.
    cell->SetValue(!c.initial);
    EXPECT_EQ(shown->activeSelf(), c.expectAfterFlip);
    EXPECT_EQ(enabled->enabled(), c.expectAfterFlip);
}

// The third row shows that the target need not be true: a false cell with a false target shows the
// objects, and the flip to true hides them.
INSTANTIATE_TEST_SUITE_P(Cells, ObjectActivatorTable,
                         ::testing::Values(CellCase{"HoldsTargetAtStart", true, true, true, false},
                                           CellCase{"ReachesTargetLater", false, true, false, true},
                                           CellCase{"TargetFalseHeldAtStart", false, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// This component only listens. The same start as in the table above, true with target true, is
// therefore expected to do nothing here.
class InteractiveAnimationTable : public EnvironmentFixture, public ::testing::WithParamInterface<CellCase> {};

TEST_P(InteractiveAnimationTable, PlaysOnlyOnAChangeToTheRequiredValue) {
    const CellCase& c = GetParam();
    auto* cell = Container(c.initial);
    auto* anim = Inactive<InteractiveAnimation>("Cupboard");
    anim->_observable = cell;
    anim->_requareValue = c.target;
    anim->_animId = "Open";
    Activate(anim);
    h.Step();
    // The animation is judged by the sound that goes with it, so an empty list means that it has
    // not played.
    EXPECT_EQ(!played.empty(), c.expectAtStart) << "a listening component ignores the start value";
    cell->SetValue(!c.initial);
    // Compares the whole list, so playing twice after one change would fail as well.
    EXPECT_EQ(PlayedIds() == std::vector<std::string>{"woodCrack"}, c.expectAfterFlip);
}

INSTANTIATE_TEST_SUITE_P(Cells, InteractiveAnimationTable,
                         ::testing::Values(CellCase{"ChangeToRequired", false, true, false, true},
                                           CellCase{"RequiredHeldAtStartThenLeft", true, true, false, false},
                                           CellCase{"ChangeToFalseRequired", true, false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnvironmentFixture, OnClickHandlerPlaysAFrameAfterEachTapWhicheverWayTheCellGoes) {
    auto* cell = Container(false);
    auto* handler = Inactive<OnClickHandler>("Lamp");
    handler->_isActive = cell;
    handler->_soundPlaySettings = {GameCore::PlaySettings("switch", GameCore::SoundCategory::Interactive)};
    Activate(handler);
    h.Step();
    // The tap only asks for the flip. Cell and sound follow in the next frame, so the list is
    // still empty right after the call.
    handler->Action(nullptr);
    EXPECT_TRUE(played.empty()) << "the flip reaches the cell on the container's next frame";
    h.Step();
    EXPECT_EQ(PlayedIds(), std::vector<std::string>{"switch"});
    EXPECT_TRUE(cell->Cell.value());
    h.StepSeconds(0.5f);
    handler->Action(nullptr);
    h.Step();
    // The second tap takes the cell from true back to false and still adds a sound, so the
    // direction of the change plays no part.
    EXPECT_EQ(played.size(), 2u);
    EXPECT_FALSE(cell->Cell.value());
}

class RevertTimerTest : public EnvironmentFixture {
protected:
    // Builds a lever whose tween lasts 0.5 s. Everything is wired before Activate, and each target
    // pairs the wanted value with its container.
    RevertTimer* Timer(BoolCellContainer* active, std::vector<GameCore::BoolConditionCont> targets, float reload) {
        auto* t = Inactive<RevertTimer>("Lever");
        t->_isActive = active;
        t->_targetConteins = std::move(targets);
        t->_reloadTime = reload;
        auto* tween = t->gameObject()->AddComponent<Engine::TweenAnimation>();
        Engine::TweenEntry entry;
        entry.duration = 0.5f;
        tween->tweens().push_back(entry);
        t->_targetRuntime = tween;
        Activate(t);
        return t;
    }
};

TEST_F(RevertTimerTest, TargetsAlreadySetOnlyResetItsOwnCellAfterTheTweensTime) {
    auto* active = Container(false);
    auto* hatch = Container(true, "Hatch");
    // The hatch is already true, the value wanted from it, so the lever has nothing to change or
    // to put back.
    Timer(active, {{true, hatch}}, 3.0f);
    h.Step();
    active->SetValue(true);
    h.StepSeconds(0.4f);
    EXPECT_TRUE(active->Cell.value());
    // The reset falls between 0.4 and 0.6 s, which fits the 0.5 s tween and not the 3 s reload
    // time.
    h.StepSeconds(0.2f);
    EXPECT_FALSE(active->Cell.value());
    EXPECT_TRUE(hatch->Cell.value()) << "the target is left as it was";
}

TEST_F(RevertTimerTest, TargetsAreSetAndPutBackAfterTheReloadTimeEvenWhilePaused) {
    auto* active = Container(false);
    auto* hatch = Container(false, "Hatch");
    auto* light = Container(true, "Light");
    // One target goes up and the other down, so the check covers putting back each cell's own old
    // value and not just clearing it.
    Timer(active, {{true, hatch}, {false, light}}, 2.0f);
    h.Step();
    // Game time stands still from here on, so a wait counted in scaled time would never end.
    Engine::Time::set_timeScale(0);
    active->SetValue(true);
    h.Step();
    EXPECT_TRUE(hatch->Cell.value());
    EXPECT_FALSE(light->Cell.value());
    // Together with the frame before, this stays just short of the 2 s reload; the next 0.2 s goes
    // past it.
    h.StepSeconds(1.9f);
    EXPECT_TRUE(hatch->Cell.value()) << "real seconds count while the game is paused";
    h.StepSeconds(0.2f);
    EXPECT_FALSE(hatch->Cell.value());
    EXPECT_TRUE(light->Cell.value());
    EXPECT_FALSE(active->Cell.value());
    // The time scale is global state, so it is put back for the tests that follow.
    Engine::Time::set_timeScale(1);
}

// The first change starts the 1 s wait. The cell is checked about 1.1 s after it, and then cleared
// by hand so that another firing would be visible.
TEST_F(EnvironmentFixture, InteractiveTimerSetsItsCellOnceAfterTheFirstChange) {
    auto* watched = Container(false);
    auto* fired = Container(false, "Fired");
    auto* timer = Inactive<InteractiveTimer>("Timer");
    timer->_observableCell = watched;
    timer->_isActive = fired;
    timer->_time = 1.0f;
    Activate(timer);
    h.Step();
    watched->SetValue(true);
    h.StepSeconds(0.5f);
    watched->SetValue(false);  // a second wait, before the first ends
    h.StepSeconds(0.6f);
    EXPECT_TRUE(fired->Cell.value());
    fired->SetValue(false);
    // The second change came at 0.5 s, so its wait would end at about 1.5 s. This runs to about
    // 2.1 s, well past that point.
    h.StepSeconds(1.0f);
    EXPECT_FALSE(fired->Cell.value()) << "the later wait does not fire again";
    watched->SetValue(true);
    // Twice the timer's 1 s, so a wait started by this change would have ended before the check.
    h.StepSeconds(2.0f);
    EXPECT_FALSE(fired->Cell.value()) << "changes after the first firing do nothing";
}

}  // namespace
}  // namespace EnvironmentTests
