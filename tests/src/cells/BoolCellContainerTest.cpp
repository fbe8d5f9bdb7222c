/*
 * Checks how a BoolCellContainer keeps its plain Value field and its observable Cell in step.
 * SetValue goes to the cell at once and Value follows, whereas a direct write to Value waits for
 * the next update of an enabled container. Changes listens to a cell and logs what it reports, so
 * a test can tell a real change from an equal value copied again. The first activation and the
 * copying of an object are covered as well.
 */
#include "CellsFixture.h"

#include "engine/core/Scene.h"

namespace CellsTests {
namespace {

using GameCore::BoolCellContainer;

// Records every value a cell reports after the listening starts.
struct Changes {
    std::vector<bool> seen;
    Tidepool::Disposable handle;
    explicit Changes(BoolCellContainer* c) {
        // The listener holds this, so a Changes object must stay where it was built and not be
        // copied or moved. Subscribing does not report the current value: seen stays empty until
        // the first change.
        handle = c->Cell.ListenUpdates([this](bool v) { seen.push_back(v); });
    }
    // Ends the listening before seen is destroyed; a later change would otherwise write into a
    // dead vector.
    ~Changes() { handle.Dispose(); }
};

using BoolCellContainerTest = CellsFixture;

TEST_F(BoolCellContainerTest, TheCellTakesTheAuthoredValueWhenTheObjectFirstActivates) {
    h.LoadSceneJson(R"({ "objects": [
        { "id": "door", "name": "Door", "active": false,
          "components": [ { "type": "GameCore.BoolCellContainer", "Value": true } ] } ] })");
    GameObject* door = nullptr;
    // The door is inactive, so it is picked out by walking the runtime's objects.
    h.runtime().ForEachObject([&](GameObject* go) {
        if (go->name() == "Door") door = go;
    });
    ASSERT_NE(door, nullptr);
    auto* c = door->GetComponent<BoolCellContainer>();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->Value);
    EXPECT_FALSE(c->Cell.value()) << "before its first activation the cell still reads false";
    // The authored true reaches the cell within this call; no step is needed.
    door->SetActive(true);
    EXPECT_TRUE(c->Cell.value());
    EXPECT_TRUE(c->ICell().value());
}

TEST_F(BoolCellContainerTest, SetValueActsAtOnceAndValueFollows) {
    auto* c = Container(false);
    Changes changes(c);
    c->SetValue(true);
    EXPECT_TRUE(c->Cell.value());
    EXPECT_TRUE(c->Value);
    EXPECT_EQ(changes.seen, std::vector<bool>{true});
    h.Step(2);
    EXPECT_EQ(changes.seen, std::vector<bool>{true}) << "the per-frame copy of an equal Value tells nobody";
}

TEST_F(BoolCellContainerTest, AWriteOfValueReachesTheCellAtTheNextUpdate) {
    auto* c = Container(false);
    // Gets the container's first update over with, so the next one is an ordinary frame.
    h.Step();
    Changes changes(c);
    c->Value = true;
    EXPECT_FALSE(c->Cell.value()) << "another reader in the same frame still sees the old value";
    EXPECT_TRUE(changes.seen.empty());
    h.Step();
    EXPECT_TRUE(c->Cell.value());
    EXPECT_EQ(changes.seen, std::vector<bool>{true});
    h.Step(3);
    EXPECT_EQ(changes.seen.size(), 1u);
}

TEST_F(BoolCellContainerTest, ADisabledContainerNeverPropagatesValue) {
    auto* c = Container(false);
    h.Step();
    Changes changes(c);
    c->set_enabled(false);
    c->Value = true;
    h.Step(5);
    EXPECT_FALSE(c->Cell.value());
    EXPECT_TRUE(changes.seen.empty());
    // The cell itself still works while disabled, and Value follows it.
    c->SetValue(true);
    // The preceding true is needed for this to count as a change, as the cell was still false.
    c->SetValue(false);
    EXPECT_FALSE(c->Value);
    EXPECT_EQ(changes.seen, (std::vector<bool>{true, false}));
    // Written while disabled, so it waits; the first update after enabling carries it to the cell.
    c->Value = true;
    c->set_enabled(true);
    h.Step();
    EXPECT_TRUE(c->Cell.value());
    EXPECT_EQ(changes.seen, (std::vector<bool>{true, false, true}));
}

TEST_F(BoolCellContainerTest, ACopyStartsFromTheOriginalsValue) {
    auto* c = Container(false, "Original");
    c->SetValue(true);
    GameObject* copy = h.runtime().Instantiate(c->gameObject());
    auto* cc = copy->GetComponent<BoolCellContainer>();
    ASSERT_NE(cc, nullptr);
    EXPECT_TRUE(cc->Cell.value());
    // Writing to the copy and reading the original would expose a cell shared between the two.
    cc->SetValue(false);
    EXPECT_TRUE(c->Cell.value()) << "each container has its own cell";
}

}  // namespace
}  // namespace CellsTests
