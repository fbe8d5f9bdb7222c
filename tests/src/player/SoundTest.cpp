// The player's own sounds (crouch latch, water) through the game's audio service.
#include <cmath>
#include <string>
#include <vector>

#include "GameCore/Audio/AudioManager.h"
#include "GameCore/Audio/AudioSourceItem.h"
#include "GameCore/Audio/SoundsConfig.h"
#include "PlayerFixture.h"
#include "engine/app/AppSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioWorld.h"

namespace PlayerTest {
namespace {

// Plays the crouch and water sounds through a real AudioManager, with generated tones in place of
// sound files. The constructor adds the audio modules and subscribes a recorder that notes the id
// of each item OnPlay reports. LoadWithAudio then loads the player and builds the manager, and
// must run before a test makes a sound. Tests compare the recorded ids in order, and ask Playing
// whether a sound is still running.
std::shared_ptr<Engine::AudioClip> Tone(float seconds) {
    const int rate = 48000;
    // One channel, so a 2 s tone is 96000 samples.
    std::vector<float> s(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = 0.5f * std::sin(2.0f * 3.14159265f * 440.0f * static_cast<float>(i) / rate);
    return Engine::AudioClip::Create("tone", 1, rate, std::move(s));
}

class PlayerSoundTest : public PlayerFixture {
protected:
    PlayerSoundTest() {
        Engine::AudioOptions ao;
        ao.output = Engine::AudioOptions::Output::Loopback;
        h.runtime().AddModule(std::make_unique<Engine::AudioWorld>(ao));
        h.runtime().AddModule(std::make_unique<Engine::AppSystem>());
        // Kept as a member because the destructor needs the same action to unsubscribe it. OnPlay
        // is static and the lambda captures this, so it must not stay subscribed after the fixture
        // is gone.
        recorder = GameCore::Action<GameCore::AudioSourceItem*>(
            [this](GameCore::AudioSourceItem* item) { played.push_back(item->Id()); });
        GameCore::AudioManager::OnPlay.Subscribe(recorder);
    }
    ~PlayerSoundTest() override { GameCore::AudioManager::OnPlay.UnSubscribe(recorder); }

    void LoadWithAudio(const std::string& playerOverride = "") {
        Load("", Vector3(0, 0.05f, 0), playerOverride);
        auto config = std::make_shared<GameCore::SoundsConfig>();
        for (const char* id :
             {"playerCrouch", "playerCrouchOff", "playerImmersionInWater", "playerInWater", "playerSurfaced"}) {
            GameCore::AudioData d;
            d.id = id;
            // Two seconds outlast the waits in the tests, so a sound that is gone after them was
            // stopped and did not just run out.
            d.clips = {Tone(2)};
            config->playerSounds.push_back(d);
        }
        auto* go = Engine::GameObject::Create("AudioManager");
        // Inactive while the component is added, so that it does not wake before its sounds are
        // set.
        go->SetActive(false);
        go->AddComponent<GameCore::AudioManager>()->soundsConfig = config;
        go->SetActive(true);
        Settle(2);
        // Drops whatever was played during loading, so each test's list starts empty.
        played.clear();
    }
    // Gives null when no pooled item with this id is playing. The item still belongs to the pool.
    GameCore::AudioSourceItem* Playing(const std::string& id) {
        for (auto& item : GameCore::AudioManager::instance->Pool())
            if (item && item->Id() == id && item->IsPlaying()) return item.get();
        return nullptr;
    }

    GameCore::Action<GameCore::AudioSourceItem*> recorder;
    std::vector<std::string> played;
};

TEST_F(PlayerSoundTest, EnteringWaterTwicePlaysTheImmersionOnceAndLeavingStopsTheLoop) {
    LoadWithAudio();
    player->set_InWater(true);
    // The repeated value must play nothing, so the list below holds two sounds and not four.
    player->set_InWater(true);
    EXPECT_EQ(played, (std::vector<std::string>{"playerImmersionInWater", "playerInWater"}));
    EXPECT_TRUE(player->InWater());
    EXPECT_FALSE(player->IsSwimming());  // the camera is still above the surface
    // Swimming needs both flags: the body in the water and the camera under the surface.
    player->CameraInWater = true;
    EXPECT_TRUE(player->IsSwimming());
    h.StepSeconds(0.5f);
    ASSERT_NE(Playing("playerInWater"), nullptr);
    player->set_InWater(false);
    EXPECT_EQ(played.back(), "playerSurfaced");
    h.StepSeconds(0.5f);  // the 0.3 s fade has ended
    EXPECT_EQ(Playing("playerInWater"), nullptr);
}

TEST_F(PlayerSoundTest, LatchingAndReleasingTheCrouchPlayItsTwoSounds) {
    LoadWithAudio();
    player->ChangeStateCrouch();
    player->ChangeStateCrouch();
    EXPECT_EQ(played, (std::vector<std::string>{"playerCrouch", "playerCrouchOff"}));
}

TEST_F(PlayerSoundTest, SwimmingSlowsTheWalkToTheSwimFactor) {
    // Water entry plays sounds, so this test needs the audio manager too. The factor turns the
    // walking speed of 3.5 into 3.5 * 0.5 = 1.75.
    LoadWithAudio(R"({ "movementSettings": { "swimSettings": { "speedMultiplier": 0.5 } } })");
    player->set_InWater(true);
    player->CameraInWater = true;
    Hold(KeyCode::LeftShift);  // sprinting does not count while swimming
    Hold(KeyCode::W);
    h.Step(120);
    // The target is computed and checked closely; the measured velocity only approaches it over
    // the 2 s of walking, so it gets a wider tolerance.
    EXPECT_NEAR(player->TargetSpeed(), 3.5f * 0.5f, 1e-4f);
    EXPECT_NEAR(player->PlanarVelocity().magnitude(), 3.5f * 0.5f, 0.02f);
}

}  // namespace
}  // namespace PlayerTest
