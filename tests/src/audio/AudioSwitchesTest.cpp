// The sound and music switches (stored, loaded, applied to the mixer and to sounds already
// playing), the application's pause and focus, and what a manager does when it wakes.
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "GameCore/Audio/BackgroundMixer.h"
#include "GameCore/Audio/СhaseSoundController.h"
#include "GameCore/User/SaveManager.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/storage/PlayerPrefs.h"

using namespace AudioTests;

namespace {
// Starts audio managers on a shared fixture, flips the sound and music switches through static
// setters, and checks the result in the stored preferences, in the mixer parameters in decibels
// and on items already playing. Further tests drive the runtime's pause and focus flags, or wake
// managers in pairs and with music children. Hear() readings below this constant count as silence.
constexpr double kSilence = 1e-4;
}

TEST_F(AudioFixture, TheStoredSwitchesAreLoadedWhenTheManagerWakes) {
    struct Case {
        const char* name;
        int storedSound, storedMusic;  // -1: not stored
        bool sound, music;
    } cases[] = {
        {"nothing stored: both on", -1, -1, true, true},
        {"sound off", 0, -1, false, true},
        {"music off", -1, 0, true, false},
        {"both off", 0, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A starting manager writes both keys back, so without this reset the second case would
        // find the first one's values stored instead of nothing.
        h.ResetStore();
        if (c.storedSound >= 0) Engine::PlayerPrefs::SetInt("isSoundOn", c.storedSound);
        if (c.storedMusic >= 0) Engine::PlayerPrefs::SetInt("isMusicOn", c.storedMusic);
        AudioManager* m = StartedManager();
        EXPECT_EQ(AudioManager::IsSoundOn(), c.sound);
        EXPECT_EQ(AudioManager::IsMusicOn(), c.music);
        // The fallback of -1 tells a missing key from a stored 0, so the first case also proves
        // that the default of on is written as 1.
        EXPECT_EQ(Engine::PlayerPrefs::GetInt("isSoundOn", -1), c.sound ? 1 : 0) << "written back";
        EXPECT_EQ(Engine::PlayerPrefs::GetInt("isMusicOn", -1), c.music ? 1 : 0);
        EXPECT_FLOAT_EQ(MixerDb("cinimatic_volume"), c.sound ? 0 : -80) << "applied when the manager starts";
        EXPECT_FLOAT_EQ(MixerDb("music_volume"), c.music ? 0 : -80);
        // A manager that is still alive keeps the instance, so this one must go before the next
        // case starts its own.
        Engine::Object::DestroyImmediate(m->gameObject());
    }
}

TEST_F(AudioFixture, WritingASwitchStoresItAndActsAtOnce) {
    StartedManager();
    AudioManager::set_IsMusicOn(false);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("isMusicOn", -1), 0);
    EXPECT_FLOAT_EQ(MixerDb("music_volume"), -80);
    EXPECT_FLOAT_EQ(MixerDb("cinimatic_volume"), 0) << "music is the mixer's alone";
    AudioManager::set_IsMusicOn(true);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("isMusicOn", -1), 1);
    EXPECT_FLOAT_EQ(MixerDb("music_volume"), 0);
    AudioManager::set_IsSoundOn(false);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("isSoundOn", -1), 0);
    EXPECT_FLOAT_EQ(MixerDb("cinimatic_volume"), -80);
    // Reads with a default of true, so false can come only from the stored 0; SaveManager and
    // PlayerPrefs therefore share the key.
    EXPECT_TRUE(GameCore::SaveManager::GetBool("isSoundOn", true) == false);
}

TEST_F(AudioFixture, SoundsAlreadyPlayingFallSilentAndComeBackWithTheSwitch) {
    ASSERT_TRUE(world->HasDevice()) << "no loopback device";
    StartedManager();
    PlaySettings s = Sound("alarm");
    s.loop = true;
    // A level other than 1 lets the check after switching back tell a restored volume from one
    // reset to full.
    s.relVolume = 0.5f;
    AudioSourceItem* item = AudioManager::Play(s);
    ASSERT_NE(item, nullptr);
    h.Step();
    double on = Hear();
    EXPECT_GT(on, 0.05);

    AudioManager::set_IsSoundOn(false);
    // No step has run since the switch, so the setter itself must reach the playing item's source.
    EXPECT_FLOAT_EQ(item->source()->volume(), 0);
    EXPECT_TRUE(item->IsPlaying());
    h.Step();
    EXPECT_LT(Hear(), kSilence);
    EXPECT_EQ(AudioManager::Play(Sound("door")), nullptr);

    AudioManager::set_IsSoundOn(true);
    EXPECT_FLOAT_EQ(item->source()->volume(), 0.5f) << "back at its own level";
    h.Step();
    EXPECT_NEAR(Hear(), on, on * 0.05);
}

// The listener resumes only when the app is both unpaused and focused, but losing focus alone does
// not pause it. In the second case focus goes first, so the later unpause leaves the listener
// paused at volume 0 until focus returns. The cases share one runtime, so each sequence ends
// unpaused and focused to give the next a known start.
TEST_F(AudioFixture, PauseAndFocusDriveTheListener) {
    StartedManager();
    struct Step {
        enum { Pause, Focus } kind;
        bool value;
        bool listenerPaused;
        float listenerVolume;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"pause then resume", {{Step::Pause, true, true, 0}, {Step::Pause, false, false, 1}}},
        {"resume without focus stays paused",
         {{Step::Focus, false, false, 1}, {Step::Pause, true, true, 0}, {Step::Pause, false, true, 0},
          {Step::Focus, true, false, 1}}},
        {"focus while paused does not resume",
         {{Step::Pause, true, true, 0}, {Step::Focus, true, true, 0}, {Step::Pause, false, false, 1}}},
        {"losing focus only records it", {{Step::Focus, false, false, 1}, {Step::Focus, true, false, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE(i);
            const Step& st = c.steps[i];
            if (st.kind == Step::Pause) h.runtime().SetPaused(st.value);
            else h.runtime().SetFocus(st.value);
            EXPECT_EQ(Engine::AudioListener::pause(), st.listenerPaused);
            EXPECT_FLOAT_EQ(Engine::AudioListener::volume(), st.listenerVolume);
        }
    }
}

TEST_F(AudioFixture, AWakingManagerKeepsTheAppRunningAndTheScreenAwake) {
    // Starts from a value other than 1 so that the full volume checked below must come from the
    // manager waking.
    Engine::AudioListener::set_volume(0.3f);
    AudioManager* first = Manager();
    EXPECT_EQ(AudioManager::instance.get(), first);
    EXPECT_TRUE(Engine::Application::runInBackground());
    EXPECT_EQ(Engine::Screen::sleepTimeout(), Engine::SleepTimeout::NeverSleep);
    EXPECT_FLOAT_EQ(Engine::AudioListener::volume(), 1);

    AudioManager* second = Manager("SecondAudioManager");
    h.Step();
    EXPECT_EQ(AudioManager::instance.get(), first) << "the first live manager serves";
    AudioSourceItem* item = AudioManager::Play(Sound("door"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->transform()->parent(), first->transform());
    EXPECT_TRUE(second->Pool().empty());

    // The second manager is still alive here, yet it does not take over: instance becomes null and
    // Play returns null.
    Engine::Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(AudioManager::instance.get(), nullptr);
    EXPECT_EQ(AudioManager::Play(Sound("door")), nullptr);
}

TEST_F(AudioFixture, AManagerWithoutMusicChildrenStartsQuietly) {
    StartedManager();
    EXPECT_EQ(AudioManager::BacgroundSoundController.get(), nullptr);
    EXPECT_EQ(AudioManager::ChaseSound.get(), nullptr);
}

TEST_F(AudioFixture, TheMusicChildrenAreFoundAndTheMenuMusicStarts) {
    config->music = {Entry("menuMusic", {Tone(2)}), Entry("gameMusic", {Tone(2, 220)})};
    auto* go = Engine::GameObject::Create("AudioManager");
    // Kept inactive while fields and children are attached, since activation wakes the manager and
    // it looks for its music children then.
    go->SetActive(false);
    auto* m = go->AddComponent<AudioManager>();
    m->soundsConfig = config;
    m->backgroundMixer = mixer;
    auto* music = Engine::GameObject::Create("BackgroundMixer");
    music->transform()->SetParent(go->transform());
    auto* menuSource = music->AddComponent<Engine::AudioSource>();
    // Without this the source could start by itself, and the playing check at the end would prove
    // nothing about the mixer component.
    menuSource->set_playOnAwake(false);
    auto* background = music->AddComponent<GameCore::BackgroundMixer>();
    background->mixer = mixer;
    background->menuSound.source = menuSource;
    background->menuSound.MixerExposedParam = "music_volume";
    background->menuSound.soundId = "menuMusic";
    auto* chase = Engine::GameObject::Create("ChaseSound");
    chase->transform()->SetParent(go->transform());
    auto* chaseController = chase->AddComponent<GameCore::СhaseSoundController>();
    go->SetActive(true);

    EXPECT_EQ(AudioManager::BacgroundSoundController.get(), background);
    EXPECT_EQ(AudioManager::ChaseSound.get(), chaseController);
    EXPECT_FALSE(menuSource->isPlaying());
    h.Step();
    EXPECT_TRUE(menuSource->isPlaying()) << "not the match scene: the menu music";
    EXPECT_EQ(menuSource->clip(), config->music[0].clips[0]);
}
