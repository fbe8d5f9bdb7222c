// Wardrobes: the tap cycle over the shelves and its event, shelves written only on a change,
// turning doors and drawers with their sounds and ends, a tap mid-move, and delegating shelves.
#include <vector>

#include "CartsFixture.h"
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/InteractiveObject/Wardrobe/Wardrobe.h"
#include "GameCore/InteractiveObject/Wardrobe/WardrobeShelfRotation.h"
#include "GameCore/InteractiveObject/Wardrobe/WardrobeShelfVector.h"

namespace CartsTest {
namespace {

using GameCore::BoolCellContainer;
using GameCore::InteractiveObject::Wardrobe;
using GameCore::InteractiveObject::WardrobeShelfRotation;
using GameCore::InteractiveObject::WardrobeShelfVector;

// A wardrobe over the shelves named, of: a door turning 90° at 90°/s, a drawer sliding 0.4 m at
// 0.5 m/s, a delegator over two more doors; cell start values as given.
class WardrobeTest : public CartsFixture {
protected:
    // The shelves text goes unchanged into a JSON array, so it has to hold quoted references
    // separated by commas, such as "#door", "#drawer". An empty string gives an empty array. Their
    // order is the order in which taps open them.
    void LoadWardrobe(const std::string& shelves, bool delegatorOpen = false, bool doorOpen = false) {
        // All five shelves are in the scene whatever the list says, each with its own cell, but
        // taps reach just those listed and what they delegate to. A shelf left out still starts
        // up, which the last test uses to watch a door alone.
        std::string text = R"(
          { "id": "doorCell", "name": "DoorCell", "components": [{ "type": "GameCore.BoolCellContainer", "Value": %DOOR% }] },
          { "id": "drawerCell", "name": "DrawerCell", "components": [{ "type": "GameCore.BoolCellContainer" }] },
          { "id": "bothCell", "name": "BothCell", "components": [{ "type": "GameCore.BoolCellContainer", "Value": %BOTH% }] },
          { "id": "leftCell", "name": "LeftCell", "components": [{ "type": "GameCore.BoolCellContainer" }] },
          { "id": "rightCell", "name": "RightCell", "components": [{ "type": "GameCore.BoolCellContainer" }] },
          { "id": "wardrobe", "name": "Wardrobe", "components": [
              { "type": "GameCore.InteractiveObject.Wardrobe", "wardrobeShelves": [%SHELVES%] } ] },
          { "id": "door", "name": "Door", "parent": "wardrobe", "components": [
              { "type": "GameCore.InteractiveObject.WardrobeShelfRotation", "_isActive": "#doorCell", "_finishRotation": [0, -90, 0], "_speed": 90 } ] },
          { "id": "drawer", "name": "Drawer", "parent": "wardrobe", "position": [0, 0.5, 0], "components": [
              { "type": "GameCore.InteractiveObject.WardrobeShelfVector", "_isActive": "#drawerCell", "_startPosition": [0, 0.5, 0],
                "_finishPosition": [0, 0.5, 0.4], "_speed": 0.5 } ] },
          { "id": "both", "name": "BothDoors", "parent": "wardrobe", "components": [
              { "type": "GameCore.InteractiveObject.WardrobeShelfDelegator", "_isActive": "#bothCell", "delegetsObject": ["#left", "#right"] } ] },
          { "id": "left", "name": "LeftDoor", "parent": "wardrobe", "components": [
              { "type": "GameCore.InteractiveObject.WardrobeShelfRotation", "_isActive": "#leftCell", "_finishRotation": [0, 90, 0], "_speed": 90 } ] },
          { "id": "right", "name": "RightDoor", "parent": "wardrobe", "components": [
              { "type": "GameCore.InteractiveObject.WardrobeShelfRotation", "_isActive": "#rightCell", "_finishRotation": [0, -90, 0], "_speed": 90 } ] })";
        // The placeholders have to be filled before Load, since the text is not valid JSON until
        // then.
        text = Replace(text, "%SHELVES%", shelves);
        text = Replace(text, "%DOOR%", doorOpen ? "true" : "false");
        text = Replace(text, "%BOTH%", delegatorOpen ? "true" : "false");
        Load(text);
        wardrobe = GameObject::Find("Wardrobe")->GetComponent<Wardrobe>();
        // Subscribed before a test can tap, so events holds the index of each tap from the first
        // one on.
        wardrobe->OnOpenWardrobe.Subscribe(GameCore::Action<int>([this](int i) { events.push_back(i); }));
        door = GameObject::Find("Door")->GetComponent<WardrobeShelfRotation>();
        drawer = GameObject::Find("Drawer")->GetComponent<WardrobeShelfVector>();
        // Lets the shelves start and take in their authored cell values, so that a later tap is
        // seen as a change from a settled state.
        h.Step();
    }
    static bool Open(const std::string& cell) { return GameObject::Find(cell)->GetComponent<BoolCellContainer>()->Cell.value(); }
    // The angle between two rotations has no sign, so a door finishing at -90° reads 90 when open.
    // It is measured from the rotation the shelf itself stored as its start.
    float DoorAngle() const { return Engine::Quaternion::Angle(door->transform()->localRotation(), door->_startQ); }
    float DrawerOut() const { return door ? drawer->transform()->localPosition().z : 0; }

    // These stay null until LoadWardrobe has run.
    Wardrobe* wardrobe = nullptr;
    WardrobeShelfRotation* door = nullptr;
    WardrobeShelfVector* drawer = nullptr;
    std::vector<int> events;
};

TEST_F(WardrobeTest, TwoShelvesOpenInTurnThenCloseWithTheEventCarryingTheNextIndex) {
    LoadWardrobe(R"("#door", "#drawer")");
    std::vector<std::vector<bool>> states;
    for (int i = 0; i < 4; ++i) {
        wardrobe->Action(nullptr);
        // Read straight after the tap with no step in between, since the cells change inside
        // Action while the movement takes its time.
        states.push_back({Open("DoorCell"), Open("DrawerCell")});
    }
    // The first tap opens shelf 0 and reports 1, the second closes it, opens shelf 1 and reports
    // 2. At index 2 there is no shelf, so the third tap closes both and reports 0, and the fourth
    // starts again with shelf 0.
    EXPECT_EQ(events, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(states, (std::vector<std::vector<bool>>{{true, false}, {false, true}, {false, false}, {true, false}}));
}

TEST_F(WardrobeTest, AWardrobeWithoutShelvesStaysAtZero) {
    // With no shelves index 0 is already past the end, so each tap takes the close-all turn and
    // wraps to 0, yet the event still fires.
    LoadWardrobe("");
    wardrobe->Action(nullptr);
    wardrobe->Action(nullptr);
    EXPECT_EQ(events, (std::vector<int>{0, 0}));
    EXPECT_EQ(wardrobe->currentOpenWardrobe, 0);
}

TEST_F(WardrobeTest, OnlyShelvesThatChangeMoveAndSound) {
    AddAudio();
    LoadWardrobe(R"("#door", "#drawer")");
    wardrobe->Action(nullptr);
    // The tap also tells the drawer to close, but its cell is false already, so no closing sound
    // joins the list.
    EXPECT_EQ(sounds, std::vector<std::string>{"openCabinetDoor"});
    EXPECT_TRUE(door->_isPlaying);
    EXPECT_FALSE(drawer->isPlaying) << "a closed drawer told to close does not replay";
    // Longer than the door's 1 s (90° at 90°/s) and the drawer's 0.8 s (0.4 m at 0.5 m/s), so the
    // next tap finds both at rest.
    h.StepSeconds(1.2f);
    wardrobe->Action(nullptr);
    // One tap gives two sounds, in shelf order: the door at index 0 closes before the drawer at
    // index 1 opens.
    EXPECT_EQ(sounds, (std::vector<std::string>{"openCabinetDoor", "clouseCabinetDoor", "openBox"}));
    h.StepSeconds(1.2f);
    // The close-all tap changes just the drawer. The door was closed by the tap before and is
    // neither heard nor moved again.
    wardrobe->Action(nullptr);
    EXPECT_EQ(sounds, (std::vector<std::string>{"openCabinetDoor", "clouseCabinetDoor", "openBox", "clouseBox"}));
    EXPECT_FALSE(door->_isPlaying);
}

TEST_F(WardrobeTest, ADoorTurnsAtItsSpeedAndADrawerSlidesAtItsSpeedToTheirEnds) {
    LoadWardrobe(R"("#door", "#drawer")");
    wardrobe->Action(nullptr);
    // Half a second at 90°/s is 45°, half of the way.
    h.StepSeconds(0.5f);
    EXPECT_NEAR(DoorAngle(), 45, 1.5f);
    EXPECT_TRUE(door->_isPlaying);
    // 1.1 s in all, a little over the second the full turn takes, so the door has also had time to
    // report its end.
    h.StepSeconds(0.6f);
    EXPECT_NEAR(DoorAngle(), 90, 1.0f);
    EXPECT_FALSE(door->_isPlaying) << "done within a degree";

    wardrobe->Action(nullptr);  // the drawer
    // 0.4 s at 0.5 m/s gives 0.2 m, half of the drawer's way. The same tap has sent the door back,
    // which is checked at the end.
    h.StepSeconds(0.4f);
    EXPECT_NEAR(DrawerOut(), 0.2f, 0.011f);
    EXPECT_TRUE(drawer->isPlaying);
    h.StepSeconds(0.5f);
    EXPECT_NEAR(DrawerOut(), 0.4f, 0.005f);
    EXPECT_FALSE(drawer->isPlaying) << "done within 5 mm";
    // Brings the time since the tap to 1.1 s, enough for the door's 1 s turn back.
    h.StepSeconds(0.2f);
    EXPECT_NEAR(DoorAngle(), 0, 1.0f) << "the door closed meanwhile, a second after the tap";
}

TEST_F(WardrobeTest, ATapWhileAShelfMovesTurnsItBackFromWhereItIs) {
    // With the drawer as the sole shelf, the second tap is already the one that closes all.
    LoadWardrobe(R"("#drawer")");
    wardrobe->Action(nullptr);
    h.StepSeconds(0.4f);
    float out = DrawerOut();
    // The drawer should be near 0.2 m. Were it still at an end, turning back would look the same
    // as starting over, and the test would prove nothing.
    ASSERT_GT(out, 0.15f);
    ASSERT_LT(out, 0.25f);
    wardrobe->Action(nullptr);  // closes all
    ASSERT_FALSE(Open("DrawerCell"));
    h.Step();
    // One frame's travel less than before. A drawer that first jumped to its open end would stand
    // near 0.4 m instead.
    EXPECT_NEAR(DrawerOut(), out - 0.5f * kFrame, 1e-4f) << "back from where it stood";
    // The way back takes as long as the distance covered so far, about 0.2 / 0.5 = 0.4 s, plus a
    // margin of 0.1 s.
    h.StepSeconds(out / 0.5f + 0.1f);
    EXPECT_NEAR(DrawerOut(), 0, 0.005f);
    EXPECT_FALSE(drawer->isPlaying);
}

TEST_F(WardrobeTest, ADelegatorAppliesItsStartValueAtOnceWhileADoorStandsStillAtStart) {
    // The left and right cells are authored false, so finding them true shows that the delegator
    // passed on its start value. The single door starts true but is no shelf of this wardrobe, so
    // no tap disturbs it.
    LoadWardrobe(R"("#both")", true, true);
    EXPECT_TRUE(Open("LeftCell"));
    EXPECT_TRUE(Open("RightCell"));
    EXPECT_TRUE(Open("DoorCell"));
    EXPECT_FALSE(door->_isPlaying) << "a door does not move for its start value";
    // Had the start value set the door moving, it would be at about 45° by now.
    h.StepSeconds(0.5f);
    EXPECT_NEAR(DoorAngle(), 0, 1e-3f);

    wardrobe->Action(nullptr);  // the delegator is shelf 0 and open already: unchanged
    EXPECT_TRUE(Open("LeftCell"));
    wardrobe->Action(nullptr);  // closes all: both delegated doors close
    EXPECT_FALSE(Open("LeftCell"));
    EXPECT_FALSE(Open("RightCell"));
    // The first tap changed no cell, yet it advanced the index and was reported like any other.
    EXPECT_EQ(events, (std::vector<int>{1, 0}));
}

}  // namespace
}  // namespace CartsTest
