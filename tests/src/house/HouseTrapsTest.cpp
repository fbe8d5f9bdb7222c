// The house's traps and advertisement objects: the red-room annex entered through its own door
// in the living room's east wall and sprung by walking in, its fire and cameras, the garden's
// fire pit, the living room's television and the duct's waiting zone.
#include <string>

#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotStatus.h"
#include "GameCore/Events/GameEventManager.h"
#include "GameCore/InteractiveObject/Ads/TV_Ads.h"
#include "GameCore/InteractiveObject/Ads/TV_AdsButton.h"
#include "GameCore/InteractiveObject/Ads/WaitAds.h"
#include "GameCore/InteractiveObject/OnClickHandler.h"
#include "GameCore/InteractiveObject/Trap/BonfireDeath.h"
#include "GameCore/InteractiveObject/Trap/RedRoomTrap.h"
#include "GameCore/VirtualCamera/VirtualCameraCollection.h"
#include "HouseFixture.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"

namespace HouseTest {
namespace {

using GameCore::BoolCellContainer;
using GameCore::InteractiveObject::BonfireDeath;
using GameCore::InteractiveObject::RedRoomTrap;

class HouseTraps : public HouseFixture {
protected:
    // The base set-up comes first because it provides the harness. The finish counter is
    // subscribed before the ten settling frames, so a match that ended during them would be
    // counted too.
    void SetUp() override {
        HouseFixture::SetUp();
        onFinish = GameCore::Action<bool>([this](bool) { ++finished; });
        GameCore::GameEventManager::onFinishGame.Subscribe(onFinish);
        h->Step(10);  // spawned and settled in the lobby
        trap = GameObject::Find("RedRoomTrap")->GetComponent<RedRoomTrap>();
        ASSERT_NE(trap, nullptr);
    }
    // The callback captures this fixture and the event is static, so it is taken off before the
    // rest is torn down. Otherwise a later test's finish would call into a dead object.
    void TearDown() override {
        GameCore::GameEventManager::onFinishGame.UnSubscribe(onFinish);
        HouseFixture::TearDown();
    }
    // Holds the forward key for the given time, so the direction is whatever the preceding Stand
    // call set. The five frames after the release let the movement end before positions are read.
    void WalkForward(float seconds) {
        h->input().PressKey(KeyCode::W);
        h->StepSeconds(seconds);
        h->input().ReleaseKey(KeyCode::W);
        h->Step(5);
    }

    RedRoomTrap* trap = nullptr;
    // Counts every finish whatever its flag says, so a win and a loss weigh the same.
    int finished = 0;
    GameCore::Action<bool> onFinish;
};

TEST_F(HouseTraps, TheTrapWorksTheRedRoomDoorsOwnCellsAndItsFireIsOutAtTheStart) {
    auto* door = DoorNamed("RedRoomDoor");
    ASSERT_NE(door, nullptr);
    // Compares the pointers, not the values: the trap and the door must hold the very same cell,
    // so that what the trap writes is what the door reads. Two equal but separate cells would fail
    // here.
    EXPECT_EQ(trap->isOpen.get(), door->DoorIsOpen());
    EXPECT_EQ(trap->isLock.get(), door->DevSettings().DoorIsLock.get());
    ASSERT_NE(trap->fireObject.get(), nullptr);
    EXPECT_FALSE(trap->fireObject->gameObject()->activeSelf());
    EXPECT_TRUE(trap->activatorGO->activeSelf());
    EXPECT_TRUE(trap->enabledCell->Cell.value());
    // The fires' two cameras are registered under their types.
    EXPECT_NO_THROW(GameCore::VirtualCameraCollection::GetCamera(GameCore::VirtualCamType::BonefireShaking));
    EXPECT_NO_THROW(GameCore::VirtualCameraCollection::GetCamera(GameCore::VirtualCamType::BonefireDead));
}

TEST_F(HouseTraps, TheAnnexLiesPastTheLivingRoomsEastWallClearOfTheDuct) {
    // The fire is inactive: it is reached through the trap.
    for (Engine::Transform* t : {trap->activatorGO->transform(), trap->fireObject->transform(), trap->targetPosition.get()}) {
        ASSERT_NE(t, nullptr);
        Vector3 p = t->position();
        // The wall's doorway is at x 12, so 12.2 puts each of these points beyond it, and the z
        // limits keep them within the annex's width.
        EXPECT_GT(p.x, 12.2f) << t->name();
        EXPECT_GT(p.z, 6.7f) << t->name();
        EXPECT_LT(p.z, 8.8f) << t->name();
    }
    // The duct runs x 10.2 to 11.1, z 3.4 to 4.6, inside the house.
    Vector3 door = GameObject::Find("RedRoomDoorway")->transform()->position();
    EXPECT_FLOAT_EQ(door.x, 12);
    // Leaves a metre between the doorway's centre and the duct's far end at z 4.6, so the centre
    // must lie beyond z 5.6.
    EXPECT_GT(door.z - 1.0f, 4.6f);
    auto* lamp = GameObject::Find("RedLamp")->GetComponent<Engine::Light>();
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->type(), Engine::LightType::Point);
}

TEST_F(HouseTraps, WalkingInThroughItsDoorSpringsTheTrapAndTheBotComesBackLured) {
    OpenDoor("RedRoomDoor");
    // One metre short of the doorway at x 12 and turned to 90 degrees, which is along positive x,
    // so holding forward leads straight through it.
    Stand({11.0f, 0.05f, 7.75f}, 90);
    WalkForward(1.5f);
    EXPECT_GT(At().x, 13.0f) << "through the doorway into the annex";
    ASSERT_TRUE(trap->IsRunning());
    auto* door = DoorNamed("RedRoomDoor");
    // The door was opened above, so finding it shut and locked shows that the trap did it. The bot
    // is switched off for the same time.
    EXPECT_FALSE(door->DoorIsOpen()->Cell.value());
    EXPECT_TRUE(door->DevSettings().DoorIsLock->Cell.value());
    Character::Bot* bot = GameCore::BotStatus::Bot();
    ASSERT_NE(bot, nullptr);
    EXPECT_FALSE(bot->gameObject()->activeSelf());
    h->StepSeconds(9.0f);
    // Waits up to 200 more frames for the bot. The bound means that a bot that stays away fails
    // the checks below instead of hanging the run.
    for (int i = 0; i < 200 && !bot->gameObject()->activeSelf(); ++i) h->Step();
    EXPECT_TRUE(door->DoorIsOpen()->Cell.value());
    EXPECT_FALSE(door->DevSettings().DoorIsLock->Cell.value());
    EXPECT_TRUE(bot->gameObject()->activeSelf());
    Vector3 from = trap->teleportPoint->position(), at = bot->transform()->position();
    // Height is left out, so only the distance across the floor counts.
    EXPECT_LT(Vector3(at.x - from.x, 0, at.z - from.z).magnitude(), 0.3f) << "let loose at the teleport point";
    // Being caught in the room does not by itself end the match.
    EXPECT_EQ(finished, 0);
}

TEST_F(HouseTraps, TheGardenFirePitBurnsThePlayerWalkingIntoIt) {
    auto* pit = GameObject::Find("GardenFirePit")->GetComponent<BonfireDeath>();
    ASSERT_NE(pit, nullptr);
    // No key is pressed in this test: standing at this spot is enough to start the fire.
    Stand({16.0f, 0.05f, 2.5f}, 0);
    EXPECT_TRUE(pit->IsStarted());
    h->StepSeconds(2.5f);
    // Exactly one, so a fire that reported the finish again on later frames would fail.
    EXPECT_EQ(finished, 1);
}

TEST_F(HouseTraps, TheTelevisionRunsWithItsOwnControlAndTheWaitingZoneSitsInTheDuct) {
    auto* tv = GameObject::Find("LivingRoomTV")->GetComponent<GameCore::InteractiveObject::TV_Ads>();
    ASSERT_NE(tv, nullptr);
    EXPECT_TRUE(tv->isActive->Cell.value());
    EXPECT_TRUE(tv->timer().has_value());
    EXPECT_TRUE(tv->OrigButton->activeSelf());
    ASSERT_NE(tv->AdsButton.get(), nullptr);
    // The television starts with its original button showing and the advertisement one hidden. The
    // hidden object still has to carry its component, which is looked up next.
    EXPECT_FALSE(tv->AdsButton->activeSelf());
    EXPECT_NE(tv->AdsButton->GetComponent<GameCore::InteractiveObject::TV_AdsButton>(), nullptr);
    Vector3 at = tv->transform()->position();
    EXPECT_TRUE(at.x > 7.1f && at.x < 11.9f && at.z > 4.1f && at.z < 9.9f) << "in the living room";

    auto* zone = GameObject::Find("DuctWaitingZone");
    ASSERT_NE(zone, nullptr);
    ASSERT_NE(zone->GetComponent<GameCore::InteractiveObject::WaitAds>(), nullptr);
    Vector3 z = zone->transform()->position();
    EXPECT_TRUE(z.x > 10.2f && z.x < 11.1f && z.z > 3.4f && z.z < 4.6f);
    // A player crawling in through the opened hatch starts its wait.
    GameObject::Find("DuctLever")->GetComponent<GameCore::InteractiveObject::OnClickHandler>()->Action(nullptr);
    // Midway across the duct's width, x 10.2 to 11.1, and 0.8 m before its near end at z 3.4,
    // facing along positive z.
    Stand({10.65f, 0.05f, 2.6f}, 0);
    h->input().PressKey(KeyCode::C);
    // The crouch key goes down 15 frames before the walk, so the player is already low on reaching
    // the opening. It stays down until the checks are done, so he does not try to rise inside the
    // duct.
    h->Step(15);
    WalkForward(1.0f);
    EXPECT_TRUE(player->InVentilation()) << "inside the duct at " << At().z;
    EXPECT_TRUE(zone->GetComponent<GameCore::InteractiveObject::WaitAds>()->timer().has_value());
    h->input().ReleaseKey(KeyCode::C);
}

}  // namespace
}  // namespace HouseTest
