/*
 * Exercises the components that connect cells with the rest of the game: one turns a cell value
 * into a localized message, the others turn a character's bump or the player's presence in a
 * volume into cell values. The message tests listen on a static event with a localization table of
 * their own, and both must be detached after each test. The bump is delivered by a direct call,
 * while the volume tests move real bodies through physics steps.
 */
#include "CellsFixture.h"

#include "GameCore/CellConteiner/CellToMessage.h"
#include "GameCore/CellConteiner/CollisionToCell.h"
#include "GameCore/CellConteiner/TriggerToCell.h"
#include "GameCore/Events/UIEventManager.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/physics/ControllerColliderHit.h"

namespace CellsTests {
namespace {

using GameCore::BoolCellContainer;
using GameCore::CommonSystem::CellToMessage;

class CellToMessageTest : public CellsFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(loc.LoadTableFromString("Key,English\nHint.Closed,It is closed\n")) << loc.LastError();
        Engine::LocalizationManager::SetCurrent(&loc);
        // The listener is static state shared by the whole process, as is the current localization
        // manager set above.
        GameCore::UIEventManager::OnIngameMessage.Subscribe(onMessage);
    }
    void TearDown() override {
        // Both registrations point at members of this fixture, so they have to be undone before it
        // is destroyed; otherwise the next message or lookup would reach dead objects.
        GameCore::UIEventManager::OnIngameMessage.UnSubscribe(onMessage);
        Engine::LocalizationManager::SetCurrent(nullptr);
    }

    // The fields are filled after AddComponent, which works because the bridge looks at them only
    // when it starts, in the next step. A caller therefore has to step before changing the cell.
    CellToMessage* Bridge(BoolCellContainer* cell, bool value) {
        GameObject* go = GameObject::Create("Message");
        auto* m = go->AddComponent<CellToMessage>();
        m->targetCell = cell;
        m->value = value;
        m->messageKey = "Hint.Closed";
        return m;
    }

    Engine::LocalizationManager loc;
    // Holds the translated texts as shown, not the keys.
    std::vector<std::string> messages;
    // Kept as a member so that the same action can be handed to both Subscribe and UnSubscribe.
    GameCore::Action<std::string> onMessage{[this](const std::string& m) { messages.push_back(m); }};
};

TEST_F(CellToMessageTest, ShowsAtStartAndEveryTimeTheCellReturnsToTheValue) {
    auto* cell = Container(false);
    Bridge(cell, false);
    EXPECT_TRUE(messages.empty()) << "nothing before the bridge starts";
    h.Step();
    EXPECT_EQ(messages, std::vector<std::string>{"It is closed"});
    cell->SetValue(true);
    EXPECT_EQ(messages.size(), 1u);
    // The message at start is the first, and each return to false adds one. The two changes to
    // true add none, which makes 3 in the end.
    cell->SetValue(false);
    cell->SetValue(true);
    cell->SetValue(false);
    EXPECT_EQ(messages.size(), 3u);
}

TEST_F(CellToMessageTest, ACellThatDoesNotHoldTheValueShowsNothingAtStart) {
    auto* cell = Container(false);
    Bridge(cell, true);
    h.Step();
    EXPECT_TRUE(messages.empty());
    cell->Value = true;  // a direct write: seen at the container's next update
    EXPECT_TRUE(messages.empty());
    h.Step();
    EXPECT_EQ(messages, std::vector<std::string>{"It is closed"});
}

TEST_F(CellToMessageTest, ADestroyedBridgeShowsNoMore) {
    auto* cell = Container(false);
    CellToMessage* bridge = Bridge(cell, true);
    h.Step();
    // The step that follows lets the destruction take effect before the cell turns to the awaited
    // value.
    Engine::Object::Destroy(bridge->gameObject());
    h.Step();
    cell->SetValue(true);
    EXPECT_TRUE(messages.empty());
}

TEST_F(CellToMessageTest, AMissingCellIsReportedAndNothingShows) {
    Bridge(nullptr, false);
    // Clears errors logged earlier, so that the count below belongs to this bridge.
    Engine::Debug::Clear();
    h.Step();
    EXPECT_TRUE(messages.empty());
    EXPECT_GE(Engine::Debug::ErrorCount(), 1);
}

using CollisionToCellTest = CellsFixture;

TEST_F(CollisionToCellTest, ABumpPulsesTheCellAndLeavesValueFalse) {
    auto* cell = Container(false);
    GameObject* go = GameObject::Create("Bumper");
    auto* bridge = go->AddComponent<GameCore::CommonSystem::CollisionToCell>();
    bridge->_isInCollision = cell;
    std::vector<bool> seen;
    auto handle = cell->Cell.ListenUpdates([&](bool v) { seen.push_back(v); });
    // Called through the interface, with an empty hit, so neither a character nor a physics step
    // is needed.
    GameCore::InteractiveObject::ICollisionAction* action = bridge;
    action->OnCharacterCollision(Engine::ControllerColliderHit());
    // Both changes happen inside the one call. A listener sees the pulse, but code that just reads
    // the cell afterwards finds false.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(cell->Value);
    EXPECT_FALSE(cell->Cell.value());
    // The listener refers to the local vector, so it is ended before that goes out of scope.
    handle.Dispose();
}

using TriggerToCellTest = CellsFixture;

TEST_F(TriggerToCellTest, ThePlayerInTheVolumeSetsValueAndTheCellFollows) {
    auto* cell = Container(false);
    GameObject* volume = Volume(Vector3(0, 1, 0));
    volume->AddComponent<GameCore::CommonSystem::TriggerToCell>()->_isInTrigger = cell;
    auto* player = Player(Vector3(-6, 0, 0));
    Crate(Vector3(-6, 1, 3));
    h.Step();
    WalkTo(player, Vector3(0, 0, 0));
    // The physics step runs before the frame's updates, so the container takes it the same frame.
    EXPECT_TRUE(cell->Value);
    EXPECT_TRUE(cell->Cell.value());
    // Something else entering and leaving changes nothing.
    GameObject* crate = Crate(Vector3(6, 1, 0));
    // The crate goes in and out while the player stays inside. A bridge that did not check who was
    // leaving would clear the cell here.
    crate->transform()->set_position(Vector3(0.5f, 1, 0));
    h.Step();
    crate->transform()->set_position(Vector3(6, 1, 0));
    h.Step();
    EXPECT_TRUE(cell->Cell.value());
    WalkTo(player, Vector3(-6, 0, 0));
    EXPECT_FALSE(cell->Value);
    EXPECT_FALSE(cell->Cell.value());
}

}  // namespace
}  // namespace CellsTests
