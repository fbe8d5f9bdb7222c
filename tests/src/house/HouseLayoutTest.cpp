/*
 * Loads the game scene afresh for each test and holds the built house against the room table and
 * the player's body sizes. Downward rays look for floors at their storey's height, upward rays and
 * a capsule query look for headroom, and bodies shaped like the player are walked into the beam
 * and along the stairs. The limits for standing, crouching and stepping are read from the scene's
 * player at set-up, so changing the player moves them too. The room tests run once per entry of
 * Rooms().
 */
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "GameCore/GameManager/GameManager.h"
#include "HouseFixture.h"
#include "engine/core/Asset.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace HouseTest {
namespace {

// The search is tried at position 0 alone, so it matches names that begin with prefix and not
// those that merely contain it. A null collider gives false.
bool NamedLike(const Collider* c, const std::string& prefix) {
    return c && c->gameObject()->name().rfind(prefix, 0) == 0;
}

// The height of the first thing below from, or NaN.
float SurfaceBelow(const Vector3& from, float reach, Collider** hitCollider = nullptr) {
    RaycastHit hit;
    // NaN fails the near and greater-than checks made on the result, so a miss cannot pass for a
    // floor at height 0. On a miss hitCollider is left as it was.
    if (!Physics::Raycast(from, Vector3::down, hit, reach)) return std::nanf("");
    if (hitCollider) *hitCollider = hit.collider();
    return hit.point().y;
}

using HouseLayout = HouseFixture;

TEST_F(HouseLayout, LoadsWithoutErrorsAndHoldsEveryRoom) {
    // Set-up clears the log just before the scene loads, so the entries cover the loading as well
    // as these first frames.
    h->Step(3);
    for (const LogEntry& e : Debug::Entries())
        EXPECT_TRUE(e.type != LogType::Error && e.type != LogType::Exception) << e.message;
    for (const Room& r : Rooms()) EXPECT_NE(GameObject::Find(r.name), nullptr) << r.name;
    EXPECT_NE(GameObject::Find("Stairs"), nullptr);
    EXPECT_NE(GameObject::Find("LowBeam"), nullptr);
}

TEST_F(HouseLayout, EveryHouseTemplateLoadsOnItsOwn) {
    const auto dir = std::filesystem::path(HH_SOURCE_DIR) / "assets/templates/house";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        ++count;
        // The directory is walked on disk, but the loader is given a path that starts below
        // assets.
        std::string path = "templates/house/" + entry.path().filename().string();
        EXPECT_NE(h->loader().LoadTemplate(path), nullptr) << path;
    }
    // Without this an empty directory would pass, as the loop would check nothing.
    EXPECT_GT(count, 0);
    EXPECT_EQ(Debug::ErrorCount(), 0);
}

TEST_F(HouseLayout, ThePlayerStartsOnTheLobbyFloorAtTheSpawnWithItsView) {
    GameCore::GameManager* gm = GameCore::GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    Transform* spawn = gm->StartTransform();
    ASSERT_NE(spawn, nullptr) << "the match controller takes the player's placed pose";
    const Vector3 p = spawn->position();
    // Relies on the order of the table: the lobby comes first in Rooms(), and its main floor area
    // comes first in its list.
    const Area& lobby = Rooms().front().areas.front();
    EXPECT_TRUE(p.x > lobby.x0 && p.x < lobby.x1 && p.z > lobby.z0 && p.z < lobby.z1) << "in the start room";
    Collider* under = nullptr;
    // The ray starts half a metre above the spawn, so it does not begin inside the floor, and it
    // ends half a metre below.
    EXPECT_NEAR(SurfaceBelow(p + Vector3(0, 0.5f, 0), 1.0f, &under), 0.0f, 1e-3f);
    EXPECT_TRUE(NamedLike(under, "Floor"));
    // The lower sphere is raised by the skin width so that the floor itself does not count as an
    // overlap, and the upper one ends at standing height. The player's layer is left out because
    // the player already stands here.
    EXPECT_FALSE(Physics::CheckCapsule(p + Vector3(0, body.radius + body.skin, 0),
                                       p + Vector3(0, body.standing - body.radius, 0), body.radius, NotPlayer()))
        << "room to stand";

    h->Step(10);
    Vector3 at = player->transform()->position();
    EXPECT_NEAR(at.x, p.x, 0.01f);
    EXPECT_NEAR(at.z, p.z, 0.01f);
    // The body may come to rest up to its skin width above the floor, so that is part of the
    // tolerance.
    EXPECT_NEAR(at.y, p.y, body.skin + 0.01f);
    EXPECT_NEAR(player->LookAngles.x, spawn->eulerAngles().y, 0.01f);
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam, player->Main().camera.get()) << "the player's own camera is the view";
    EXPECT_NEAR(cam->transform()->position().y - at.y, player->Main().cameraHeight, 0.05f);
}

class RoomFloors : public HouseFixture, public ::testing::WithParamInterface<Room> {};

// Rays from just under the ceiling find the room's floor at its storey's level everywhere.
TEST_P(RoomFloors, AFloorLiesUnderEveryPointOfTheRoom) {
    const Room& room = GetParam();
    const float level = room.Level();
    int probes = 0;
    for (const Area& a : room.areas)
        for (float x = a.x0 + 0.05f; x < a.x1; x += 0.4f)
            for (float z = a.z0 + 0.05f; z < a.z1; z += 0.4f) {
                // Starts 2.6 above the floor and reaches 2.8 down, so it ends 0.2 below floor
                // level.
                Vector3 from(x, level + kCeiling - 0.2f, z);
                bool floor = false;
                // Looks through all the hits, because furniture may lie above the floor at this
                // point and would hide it from a single ray.
                for (const RaycastHit& hit : Physics::RaycastAll(from, Vector3::down, kCeiling))
                    if (NamedLike(hit.collider(), "Floor") && std::fabs(hit.point().y - level) < 1e-3f) floor = true;
                EXPECT_TRUE(floor) << room.name << " at " << x << ", " << z;
                ++probes;
            }
    EXPECT_GT(probes, 4);
}

TEST_P(RoomFloors, EveryRoomHasALitLamp) {
    GameObject* room = GameObject::Find(GetParam().name);
    ASSERT_NE(room, nullptr);
    auto lights = room->GetComponentsInChildren<Light>();
    ASSERT_FALSE(lights.empty());
    // Judges the first light found under the room object; further lights are not looked at.
    EXPECT_GT(lights.front()->intensity(), 0.5f);
    EXPECT_TRUE(lights.front()->isActiveAndEnabled());
}

INSTANTIATE_TEST_SUITE_P(House, RoomFloors, ::testing::ValuesIn(Rooms()), RoomName());

// The beam across the lobby's opening to the kitchen: clearance above a crouch, below a stand.
TEST_F(HouseLayout, TheLowBeamLeavesRoomOnlyForACrouchedPlayer) {
    for (float x = 2.7f; x <= 4.1f; x += 0.2f) {
        RaycastHit hit;
        // Starts just above the floor in the opening, so the hit height is the clearance under the
        // beam. It has to be an ASSERT because the hit is read below.
        ASSERT_TRUE(Physics::Raycast(Vector3(x, 0.05f, 6.0f), Vector3::up, hit, 2.0f)) << x;
        EXPECT_EQ(hit.collider()->gameObject()->name(), "LowBeam");
        EXPECT_GT(hit.point().y, body.crouched + 0.2f) << x;
        EXPECT_LT(hit.point().y, body.standing - 0.2f) << x;
    }
    auto* standing = Body({3.4f, 0.02f, 5.0f}, body.standing, "Standing");
    Walk(standing, {0, 0, 2.0f}, 60);
    // The position is the body's centre line, so it has to stop a radius short of the beam's face,
    // with 0.01 of slack.
    EXPECT_LT(standing->transform()->position().z, 5.84f - body.radius + 0.01f) << "stopped at the beam";
    // Taken out of the way, since the crouched body starts from the same spot and walks the same
    // line.
    standing->gameObject()->SetActive(false);

    auto* crouched = Body({3.4f, 0.02f, 5.0f}, body.crouched, "Crouched");
    Walk(crouched, {0, 0, 2.0f}, 60);
    // An unhindered walk would end at 5.0 + 2.0 = 7.0; the margin of 0.5 allows for some loss on
    // the way.
    EXPECT_GT(crouched->transform()->position().z, 6.5f) << "through to the kitchen";
    EXPECT_NEAR(crouched->transform()->position().y, 0.0f, 0.1f);
}

// Probing the stairs' middle line: each rise stays under the controller's step offset, the flight
// ends on the upper floor, and a standing player has headroom all the way.
TEST_F(HouseLayout, TheStairsClimbInStepsUnderTheStepOffset) {
    GameObject* stairs = GameObject::Find("Stairs");
    ASSERT_NE(stairs, nullptr);
    const float x = stairs->transform()->position().x;
    float surface = 0.0f, highestRise = 0.0f;
    int rises = 0;
    for (float z = 1.0f; z <= 6.6f; z += 0.02f) {
        // The ray starts 1 above the last height found and not at a fixed height, so it stays
        // below the headroom checked further down and still reaches 1 below that height.
        float y = SurfaceBelow({x, surface + 1.0f, z}, 2.0f);
        ASSERT_FALSE(std::isnan(y)) << z;
        // Differences up to 0.01 count as the same tread. Probes are 0.02 apart, so a rise shows
        // up as one jump between two neighbours.
        if (y - surface > 0.01f) {
            ++rises;
            highestRise = std::max(highestRise, y - surface);
        }
        EXPECT_GT(y - surface, -0.01f) << "never down on the way up, at " << z;
        surface = y;
        RaycastHit above;
        bool roof = Physics::Raycast({x, surface + 0.05f, z}, Vector3::up, above, 2 * kStorey);
        ASSERT_TRUE(roof) << z;
        EXPECT_GT(above.point().y - surface, body.standing + 0.1f) << "headroom at " << z;
    }
    EXPECT_NEAR(surface, kStorey, 1e-3f);
    // Ten or more rises over a storey of 3.0 keep the average at 0.3 or less; the next check
    // bounds the highest one.
    EXPECT_GE(rises, 10);
    EXPECT_LT(highestRise, body.stepOffset);
}

TEST_F(HouseLayout, APlayerWalksUpTheStairsToTheLandingAndBackDown) {
    GameObject* stairs = GameObject::Find("Stairs");
    ASSERT_NE(stairs, nullptr);
    const float x = stairs->transform()->position().x;
    auto* walker = Body({x, 0.02f, 1.0f}, body.standing);
    Walk(walker, {0, 0, 5.6f}, 240);
    Vector3 top = walker->transform()->position();
    // The full walk would end at 1.0 + 5.6 = 6.6, so up to 0.3 may be lost against the steps.
    EXPECT_GT(top.z, 6.3f);
    EXPECT_NEAR(top.y, kStorey, 0.1f);
    EXPECT_TRUE(walker->isGrounded());
    // Walk pulls down by 0.05 a frame, 12 in total over 240 frames, which is ample for the body to
    // follow the flight down its 3.0.
    Walk(walker, {0, 0, -5.6f}, 240);
    Vector3 bottom = walker->transform()->position();
    EXPECT_LT(bottom.z, 1.5f);
    EXPECT_NEAR(bottom.y, 0.0f, 0.1f);
}

}  // namespace
}  // namespace HouseTest
