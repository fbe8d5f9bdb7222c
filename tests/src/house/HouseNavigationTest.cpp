#include <cmath>

#include "HouseFixture.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"

namespace HouseTest {
namespace {

// Where the paths start: the lobby, the start room.
const Vector3 kLobby = Rooms().front().Spot();

class HouseNavigation : public HouseFixture {
protected:
    void SetUp() override {
        HouseFixture::SetUp();
        ASSERT_TRUE(NavigationWorld::Current()->HasMesh()) << NavigationWorld::Current()->LastBuildError();
    }
};

TEST_F(HouseNavigation, TheMeshIsBuiltForTheScenesAgent) {
    const NavMeshBuildSettings& s = NavigationWorld::Current()->settings();
    EXPECT_FLOAT_EQ(s.agentHeight, 1.8f);
    EXPECT_FLOAT_EQ(s.agentRadius, 0.3f);
    EXPECT_LT(s.agentClimb, 0.4f);
}

class RoomPaths : public HouseNavigation, public ::testing::WithParamInterface<Room> {};

// A free spot of every room lies on the mesh at its storey's level and is reached from the lobby.
TEST_P(RoomPaths, TheRoomIsReachedFromTheLobby) {
    const Room& room = GetParam();
    const Vector3 target = room.Spot();
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition(target, hit, 0.5f, NavMesh::AllAreas)) << room.name;
    EXPECT_NEAR(hit.position.y, target.y, 0.15f);

    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(kLobby, hit.position, NavMesh::AllAreas, path));
    ASSERT_EQ(path.status(), NavMeshPathStatus::PathComplete) << room.name;
    const Vector3 end = path.corners().back();
    EXPECT_LT(Vector3::Distance(end, hit.position), 0.05f);
    if (room.storey == 1) {
        // The route turns at the foot and at the head of the flight, up the lobby's west wall.
        int atStairs = 0;
        for (const Vector3& c : path.corners())
            if (c.x > 0.1f && c.x < 1.3f && c.z > 1.5f && c.z < 6.1f) ++atStairs;
        EXPECT_GE(atStairs, 2) << "up the stairs";
    }
}

INSTANTIATE_TEST_SUITE_P(House, RoomPaths, ::testing::ValuesIn(Rooms()), RoomName());

// Door leaves are no walkable geometry: with every door shut and the mesh built again, every room
// is still reached from the lobby.
TEST_F(HouseNavigation, EveryRoomIsReachedWithEveryDoorClosed) {
    int doors = 0;
    for (auto* door : Engine::FindObjectsOfType<GameCore::InteractiveObject::Door::InteractiveBaseDoor>()) {
        door->DoorIsOpen()->SetValue(false);
        ++doors;
    }
    EXPECT_GE(doors, 7);
    h->StepSeconds(1.5f);
    ASSERT_TRUE(NavigationWorld::Current()->Build());
    for (const Room& room : Rooms()) {
        NavMeshHit hit;
        ASSERT_TRUE(NavMesh::SamplePosition(room.Spot(), hit, 0.5f, NavMesh::AllAreas)) << room.name;
        NavMeshPath path;
        ASSERT_TRUE(NavMesh::CalculatePath(kLobby, hit.position, NavMesh::AllAreas, path)) << room.name;
        EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete) << room.name;
    }
}

TEST_F(HouseNavigation, TheStairsAreTheirOwnArea) {
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({0.7f, 1.5f, 3.8f}, hit, 0.5f, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 1 << NavMesh::GetAreaFromName("Stairs"));
    ASSERT_TRUE(NavMesh::SamplePosition(kLobby, hit, 0.5f, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 1 << NavMesh::GetAreaFromName("Walkable"));
}

// The bot stands too tall for the low beam: from the lobby to the kitchen it goes round by the
// corridor, while a crouching player takes the short way under the beam.
TEST_F(HouseNavigation, TheBotGoesRoundTheLowBeamByTheCorridor) {
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({3.4f, 0, 5.3f}, {3.4f, 0, 6.8f}, NavMesh::AllAreas, path));
    ASSERT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    bool corridor = false;
    for (const Vector3& c : path.corners()) corridor = corridor || c.x > 5.0f;
    EXPECT_TRUE(corridor);
    EXPECT_GT(path.Length(), 5.0f);
}

}  // namespace
}  // namespace HouseTest
