// Sound zones: a sound started for a zone is heard only while the player is inside its
// trigger volume, fading in and out at 2 per second.
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "GameCore/Audio/SoundZone.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"

using namespace AudioTests;
using Engine::Vector3;

namespace {

// Places a trigger box named CellarZone around x = 10 and a tagged player at the origin, outside
// it, then walks the player in and out while sounds run. A sound joins a zone by naming its object
// in soundZone; the zone holds one controlled item and moves its ZoneFactor between 0 and 1, which
// scales the source's volume without stopping it. WalkTo ends with a step so that the zone can
// notice the move.
class SoundZoneTest : public AudioFixture {
protected:
    SoundZoneTest() {
        h.runtime().AddModule(std::make_unique<Engine::PhysicsWorld>());
        manager = StartedManager();
        auto* go = Engine::GameObject::Create("CellarZone");
        go->transform()->set_position({10, 1, 0});
        auto* box = go->AddComponent<Engine::BoxCollider>();
        // With its centre at x = 10, the box spans x from 8 to 12, so the player at 0 starts well
        // outside.
        box->set_size(Vector3(4, 4, 4));
        box->set_isTrigger(true);
        zone = go->AddComponent<GameCore::SoundZone>();

        auto* body = Engine::GameObject::Create("Player");
        body->set_tag("Player");
        player = body->AddComponent<Engine::CharacterController>();
        player->set_radius(0.4f);
        player->set_height(1.8f);
        player->set_center(Vector3(0, 0.9f, 0));
        player->set_minMoveDistance(0);
        h.Step();
    }

    // Moves across the ground plane only: the y of the point is ignored.
    void WalkTo(const Vector3& point) {
        Vector3 from = player->transform()->position();
        player->Move(Vector3(point.x - from.x, 0, point.z - from.z));
        h.Step();
    }

    AudioSourceItem* PlayInZone(const std::string& id = "alarm") {
        PlaySettings s = Sound(id);
        s.loop = true;
        s.soundZone = "CellarZone";
        return AudioManager::Play(s);
    }

    AudioManager* manager = nullptr;
    GameCore::SoundZone* zone = nullptr;
    Engine::CharacterController* player = nullptr;
};

}  // namespace

TEST_F(SoundZoneTest, ASoundStartsSilentOutsideAndRisesWithinHalfASecondOfEntering) {
    AudioSourceItem* item = PlayInZone();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(zone->ControlledSource(), item);
    EXPECT_FLOAT_EQ(item->ZoneFactor(), 0);
    EXPECT_FLOAT_EQ(item->source()->volume(), 0);
    h.Step();
    EXPECT_LT(Hear(), 1e-4);

    WalkTo({10, 0, 0});
    ASSERT_TRUE(zone->PlayerInside());
    EXPECT_GT(item->ZoneFactor(), 0);
    // At 2 per second a 0.02 s step adds about 0.04, so the factor is between the ends now and
    // reaches 1 within the next half second.
    EXPECT_LT(item->ZoneFactor(), 1);
    h.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(item->ZoneFactor(), 1);
    EXPECT_FLOAT_EQ(item->source()->volume(), 1);
    EXPECT_GT(Hear(), 0.05);

    WalkTo({0, 0, 0});
    EXPECT_FALSE(zone->PlayerInside());
    h.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(item->ZoneFactor(), 0);
    EXPECT_TRUE(item->IsPlaying()) << "gated, not stopped";
}

TEST_F(SoundZoneTest, ASoundStartedWhileThePlayerIsInsideIsHeardAtOnce) {
    WalkTo({10, 0, 0});
    AudioSourceItem* item = PlayInZone();
    EXPECT_FLOAT_EQ(item->ZoneFactor(), 1);
}

TEST_F(SoundZoneTest, TheZoneLetsGoOfAReusedItemAndFollowsTheLastSoundStartedForIt) {
    AudioSourceItem* first = PlayInZone("alarm");
    AudioSourceItem* second = PlayInZone("door");
    EXPECT_EQ(zone->ControlledSource(), second);

    second->Stop();
    // The stopped item is reused for click, which names no zone, so the zone must release it or it
    // would silence an unrelated sound.
    ASSERT_EQ(AudioManager::Play(Sound("click")), second);
    EXPECT_EQ(zone->ControlledSource(), nullptr);
    EXPECT_FLOAT_EQ(second->ZoneFactor(), 1) << "the new sound is not gated";

    WalkTo({10, 0, 0});
    h.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(first->ZoneFactor(), 0) << "only the last started sound follows the zone";
}

TEST_F(SoundZoneTest, OtherBodiesDoNotOpenTheZone) {
    AudioSourceItem* item = PlayInZone();
    // Changed before the walk, so the same body enters the box without its tag and the zone has to
    // ignore it.
    player->gameObject()->set_tag("Untagged");
    WalkTo({10, 0, 0});
    h.StepSeconds(0.5f);
    EXPECT_FALSE(zone->PlayerInside());
    EXPECT_FLOAT_EQ(item->ZoneFactor(), 0);
}
