// The audio manager as the loading scene authors it: on the persistent root, with its music
// children, the authored configuration and the game's mixer.
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "GameCore/Audio/BackgroundMixer.h"
#include "GameCore/Audio/СhaseSoundController.h"

using namespace AudioTests;

// Loads the real scene into a harness with silent output, steps once so its objects start, then
// uses the manager's static members to play a menu sound and turn music off. Unlike tests that
// build a manager by hand, it checks that the references and sound id resolve from authored data.
TEST(LoadingSceneAudio, TheAuthoredManagerServesWithItsMusicChildren) {
    Engine::Testing::EngineHarness h;
    h.runtime().AddModule(std::make_unique<Engine::AudioWorld>(
        Engine::AudioOptions{.output = Engine::AudioOptions::Output::Silent}));
    h.runtime().AddModule(std::make_unique<Engine::AppSystem>());
    ASSERT_NE(h.LoadScene("scenes/Loading.json"), nullptr) << h.runtime().LastLoadError();
    h.Step();

    AudioManager* manager = AudioManager::instance.get();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(AudioManager::SoundsConf(), nullptr);
    EXPECT_NE(AudioManager::BacgroundSoundController.get(), nullptr);
    EXPECT_NE(AudioManager::ChaseSound.get(), nullptr);
    AudioSourceItem* item = AudioManager::Play(PlaySettings("UI_ChangeTab", SoundCategory::Menu));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->IsPlaying());
    AudioManager::set_IsMusicOn(false);
    // Starts at 0, the level for music on, so the -80 below must come from the mixer.
    float db = 0;
    ASSERT_TRUE(manager->backgroundMixer && manager->backgroundMixer->GetFloat(AudioManager::kMusicVolumeParam, db));
    EXPECT_FLOAT_EQ(db, -80);
}
