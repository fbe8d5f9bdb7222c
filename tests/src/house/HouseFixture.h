#pragma once
// The match scene's house, loaded headless with physics and navigation, and what the tests
// expect of its layout: the rooms by storey with the floor areas a player can stand on.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Amble/Player.h"
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/InteractiveObject/Door/InteractiveBaseDoor.h"
#include "GameCore/Player/PlayerAnimController.h"
#include "UI/Adapter/InputManager.h"
#include "engine/animation/AnimationWorld.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/testing/EngineHarness.h"
#include "engine/timeline/CameraWorld.h"
#include "engine/timeline/TimelineWorld.h"

namespace HouseTest {

using namespace Engine;

inline constexpr const char* kScene = "scenes/Game.json";
inline constexpr float kStorey = 3.0f;  // floor to floor
inline constexpr float kCeiling = 2.8f;  // floor to ceiling


// A floor area in world x/z, inside the walls.
struct Area {
    float x0, x1, z0, z1;
    float MidX() const { return (x0 + x1) * 0.5f; }
    float MidZ() const { return (z0 + z1) * 0.5f; }
};

struct Room {
    const char* name;  // the room object, named after its location kind
    int storey;        // 0 ground, 1 upper
    float spotX, spotZ;  // a free spot on its floor, clear of furniture
    std::vector<Area> areas;
    float Level() const { return static_cast<float>(storey) * kStorey; }
    Vector3 Spot() const { return {spotX, Level(), spotZ}; }
};

inline const std::vector<Room>& Rooms() {
    static const std::vector<Room> rooms = {
        {"MainLobby", 0, 3.2f, 3.0f, {{1.4f, 4.9f, 0.1f, 5.9f}, {0.1f, 1.3f, 0.1f, 1.7f}}},
        {"Kitchen", 0, 3.8f, 7.0f, {{0.1f, 4.9f, 6.1f, 9.9f}}},
        {"Hall1floor", 0, 6.0f, 6.0f, {{5.1f, 6.9f, 0.1f, 9.9f}}},
        {"LivingRoom", 0, 8.5f, 6.0f, {{7.1f, 11.9f, 4.1f, 9.9f}}},
        {"Bathroom1floor", 0, 9.0f, 2.0f, {{7.1f, 11.9f, 0.1f, 3.9f}}},
        // The landing round the stairwell and the upper corridor.
        {"Hall2floor", 1, 3.5f, 3.5f,
         {{1.4f, 6.9f, 0.1f, 6.9f}, {0.1f, 1.3f, 0.1f, 1.6f}, {0.1f, 1.3f, 5.9f, 6.9f}, {5.1f, 6.9f, 6.9f, 9.9f}}},
        {"ChildsRoom", 1, 2.8f, 8.2f, {{0.1f, 4.9f, 7.1f, 9.9f}}},
        // The hatch over the living room's ladder opens x 7.4 to 8.4, z 4.1 to 5.1.
        {"Bedroom", 1, 8.5f, 6.0f, {{7.1f, 11.9f, 5.1f, 9.9f}, {7.1f, 7.4f, 4.1f, 5.1f}, {8.4f, 11.9f, 4.1f, 5.1f}}},
        {"Cabinet", 1, 8.5f, 2.0f, {{7.1f, 11.9f, 0.1f, 3.9f}}},
    };
    return rooms;
}

inline void PrintTo(const Room& room, std::ostream* os) { *os << room.name; }

// Readable names for parameterised room cases.
struct RoomName {
    std::string operator()(const ::testing::TestParamInfo<Room>& info) const { return info.param.name; }
};

// The player's body as the scene's player has it.
struct BodySize {
    float standing = 0, crouched = 0, radius = 0, skin = 0, stepOffset = 0;
};

class HouseFixture : public ::testing::Test {
protected:
    void SetUp() override {
        h = std::make_unique<Testing::EngineHarness>();
        AddModules();
        h->runtime().AddModule(std::make_unique<PhysicsWorld>());
        h->runtime().AddModule(std::make_unique<NavigationWorld>());
        h->runtime().AddModule(std::make_unique<AnimationWorld>());
        h->runtime().AddModule(std::make_unique<TimelineWorld>());
        h->runtime().AddModule(std::make_unique<CameraWorld>());
        Debug::Clear();
        scene = h->runtime().LoadSceneFromPath(kScene, "Game");
        ASSERT_NE(scene, nullptr);
        GameObject* go = GameObject::FindWithTag("Player");
        ASSERT_NE(go, nullptr) << "the scene's player";
        player = go->GetComponent<Amble::Player>();
        auto* cc = go->GetComponent<CharacterController>();
        ASSERT_TRUE(player && cc);
        body.standing = player->Main().height;
        body.crouched = player->Movement().Crouch().crouchHeight;
        body.radius = cc->radius();
        body.skin = cc->skinWidth();
        body.stepOffset = cc->stepOffset();
    }
    void TearDown() override {
        h.reset();
        InputManager::SetMovementInput(Vector3::zero);
        InputManager::SetMouseInput(Vector2(0, 0));
    }
    // Modules that must be there before the scene is built (renderers join the render world).
    virtual void AddModules() {}

    // The scene's player's view along yaw and pitch (degrees, pitch up positive), at once.
    void Look(float yaw, float pitch = 0) {
        player->TargetLookAngles = Vector2(yaw, pitch);
        player->LookAngles = player->TargetLookAngles;
    }
    // The scene's player placed at feet with that view, then five frames to settle.
    void Stand(const Vector3& feet, float yaw, float pitch = 0) {
        player->TeleportTo(feet, true);
        Look(yaw, pitch);
        h->Step(5);
    }
    Vector3 At() const { return player->transform()->position(); }

    // Every layer a query sees but the player's own.
    static int NotPlayer() { return Physics::DefaultRaycastLayers & ~(1 << LayerMask::NameToLayer("Player")); }

    // A controller shaped like the player's body, of the given height, with its feet at feet.
    CharacterController* Body(const Vector3& feet, float height, const std::string& name = "TestBody") {
        GameObject* go = GameObject::Create(name);
        go->transform()->set_position(feet);
        auto* cc = go->AddComponent<CharacterController>();
        cc->set_radius(body.radius);
        cc->set_height(height);
        cc->set_center(Vector3(0, height * 0.5f, 0));
        cc->set_skinWidth(body.skin);
        cc->set_stepOffset(body.stepOffset);
        cc->set_minMoveDistance(0.0f);
        return cc;
    }
    // The house's door of that name (the door object, not its doorway).
    static GameCore::InteractiveObject::Door::InteractiveBaseDoor* DoorNamed(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        return go ? go->GetComponent<GameCore::InteractiveObject::Door::InteractiveBaseDoor>() : nullptr;
    }
    // Unlocks and opens the door as wiring would, and waits out its swing.
    void OpenDoor(const std::string& name) {
        auto* door = DoorNamed(name);
        ASSERT_NE(door, nullptr) << name;
        if (auto* lock = door->DevSettings().DoorIsLock.get()) lock->SetValue(false);
        door->DoorIsOpen()->SetValue(true);
        h->StepSeconds(1.5f);
    }
    // Walks a controller by total over n frames, pulled down as a walking player is.
    void Walk(CharacterController* cc, const Vector3& total, int n) {
        for (int i = 0; i < n; ++i) {
            cc->Move(total / static_cast<float>(n) + Vector3(0, -0.05f, 0));
            h->Step();
        }
    }

    // Distance on the floor plan, heights aside.
    static float Across(const Vector3& a, const Vector3& b) { return Vector2(a.x - b.x, a.z - b.z).magnitude(); }
    GameCore::PlayerAnimController* PlayerAnim() const { return player->GetComponent<GameCore::PlayerAnimController>(); }
    // Steps until the player's scripted animation has begun, for at most seconds.
    bool StepUntilAnimationStarts(float seconds = 1.0f) {
        const int frames = static_cast<int>(seconds / h->frameTime());
        for (int i = 0; i < frames && !PlayerAnim()->IsPlaying(); ++i) h->Step();
        return PlayerAnim()->IsPlaying();
    }
    // Steps until the player's scripted animation has ended, for at most seconds; the seconds
    // stepped, or a negative value when it still plays.
    float StepUntilAnimationEnds(float seconds = 3.0f) {
        const int frames = static_cast<int>(seconds / h->frameTime());
        for (int i = 0; i < frames; ++i) {
            if (!PlayerAnim()->IsPlaying()) return static_cast<float>(i) * h->frameTime();
            h->Step();
        }
        return PlayerAnim()->IsPlaying() ? -1.0f : seconds;
    }

    std::unique_ptr<Testing::EngineHarness> h;
    Scene* scene = nullptr;
    Amble::Player* player = nullptr;
    BodySize body;
};

}  // namespace HouseTest
