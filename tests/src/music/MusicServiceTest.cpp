// The music parts as the audio service holds them: channels taking their music from the sound
// configuration, the background source item and its fades, and the authored mixer and music
// templates placed under a manager, heard through the loopback device.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "GameCore/Audio/AudioManager.h"
#include "GameCore/Audio/BackgroundMixer.h"
#include "GameCore/Audio/BackgroundSoundItem.h"
#include "GameCore/Audio/СhaseSoundController.h"
#include "MusicFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"

using namespace GameCore;

namespace {

using MusicTests::Tone;

// Checks the music parts together with the audio manager and the sound configuration that feeds
// them. MusicServiceTest builds configuration entries from generated clips and can place a music
// player under a manager; BackgroundSoundItemTest adds a single source item and longer frames to
// follow its fades. AuthoredMusicTest stands apart: it loads the real mixer and templates and
// measures the rendered sound. The music switch is static and outlives a test, so a test that
// turns it off has to have it turned on again.
AudioData Entry(const char* id, float volume, std::vector<std::shared_ptr<Engine::AudioClip>> clips) {
    AudioData d;
    d.id = id;
    d.volume = volume;
    d.clips = std::move(clips);
    return d;
}

class MusicServiceTest : public MusicTests::MusicFixture {
protected:
    MusicServiceTest() {
        // Two clips make the choice of a variant visible, while the single clip of gameMusic has
        // to be used again every time.
        config->music.push_back(Entry("menuMusic", 100, {menuA, menuB}));
        config->music.push_back(Entry("gameMusic", 100, {game}));
        // Filed under the menu sounds, so a music channel that asks for this ID must not find it.
        config->menuSounds.push_back(Entry("elsewhere", 100, {other}));
        config->tutorial.push_back(Entry("quiet", 50, {other}));
    }
    // The switch would otherwise stay off for the tests that follow.
    ~MusicServiceTest() override { AudioManager::set_IsMusicOn(true); }

    // A manager with the music player as its child, so that it finds it when it wakes.
    BackgroundMixer* ManagerWithMusic() {
        auto* root = Engine::GameObject::Create("AudioManager");
        auto* child = Engine::GameObject::Create("BackgroundMixer");
        child->transform()->SetParent(root->transform());
        auto* music = child->AddComponent<BackgroundMixer>();
        music->mixer = mixer;
        music->menuSound = {Source(child, "MenuMusic"), "menu", "menuMusic"};
        music->gameSound = {Source(child, "GameMusic"), "game", "gameMusic"};
        // Added last, since the manager looks for the player as it wakes, which happens here and
        // not at the first step. The player therefore has to be in place under the root already.
        auto* manager = root->AddComponent<AudioManager>();
        // Has to be set before the first step, when the manager starts the menu music and the
        // channel looks up its clip.
        manager->soundsConfig = config;
        return music;
    }

    std::shared_ptr<Engine::AudioClip> menuA = Tone("menuA"), menuB = Tone("menuB"), game = Tone("game"),
                                       other = Tone("other");
    std::shared_ptr<SoundsConfig> config = std::make_shared<SoundsConfig>();
};

TEST_F(MusicServiceTest, ManagerStartsTheMenuChannelWithAVariantOfItsMusic) {
    BackgroundMixer* music = ManagerWithMusic();
    ASSERT_EQ(AudioManager::BacgroundSoundController.get(), music);
    h.Step(1);  // the manager's start plays the menu music
    // The variant is picked at random, so either clip is right; it is kept to compare with the
    // next pick.
    auto menuClip = music->menuSound.source->clip();
    EXPECT_TRUE(menuClip == menuA || menuClip == menuB);
    EXPECT_TRUE(music->menuSound.source->isPlaying());
    EXPECT_TRUE(music->IsFading());
    // transitionTime is left at its default here, and sixty more frames are enough to end that
    // fade.
    h.Step(60);
    EXPECT_EQ(music->currentSound, &music->menuSound);
    // Starting it again takes the other variant: a configured entry never repeats its last one.
    music->PlayMenuSound();
    // With only two variants, not repeating the last one means that the other one must come.
    EXPECT_NE(music->menuSound.source->clip(), menuClip);
    music->PlayGameSound();
    EXPECT_EQ(music->gameSound.source->clip(), game);
}

TEST_F(MusicServiceTest, UnconfiguredMusicLeavesTheClipAsItWas) {
    BackgroundMixer* music = ManagerWithMusic();
    struct Case {
        const char* id;
    } cases[] = {{"nothing"}, {"elsewhere"}, {""}};  // "elsewhere" is a menu sound, not music
    for (auto c : cases) {
        SCOPED_TRACE(c.id);
        // Set again in each round, so that the clip found afterwards cannot be left over from the
        // round before.
        music->gameSound.source->set_clip(other);
        music->gameSound.soundId = c.id;
        music->PlayGameSound();
        EXPECT_EQ(music->gameSound.source->clip(), other);
        // A failed lookup affects only the choice of clip; the channel still starts with what it
        // has.
        EXPECT_TRUE(music->gameSound.source->isPlaying());
    }
}

TEST_F(MusicServiceTest, ChannelWithoutAManagerKeepsItsClip) {
    // No manager is created in this test, so there is no configuration to look in even though the
    // ID is a configured one.
    MixerSoundSettings channel{Source(Engine::GameObject::Create("Holder"), "Music"), "menu", "menuMusic"};
    channel.source->set_clip(other);
    channel.SetRandomSound();
    EXPECT_EQ(channel.source->clip(), other);
}

class BackgroundSoundItemTest : public MusicServiceTest {
protected:
    BackgroundSoundItemTest() {
        // Quarter-second frames turn a one-second fade into four steps that can be checked one by
        // one.
        h.set_frameTime(0.25f);
        Engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>()->soundsConfig = config;
        auto* go = Engine::GameObject::Create("Rain");
        source = go->AddComponent<Engine::AudioSource>();
        source->set_playOnAwake(false);
        item = go->AddComponent<BackgroundSoundItem>();
        // The entry's volume is a percentage, so 50 gives a base of 0.5, and with the caller's 0.8
        // the full level is 0.4.
        item->Set(config->tutorial[0], 0.8f);  // base volume 0.5
    }
    Engine::AudioSource* source = nullptr;
    BackgroundSoundItem* item = nullptr;
};

TEST_F(BackgroundSoundItemTest, SetTakesTheClipSilently) {
    EXPECT_EQ(source->clip(), other);
    // The source stays at 0 until Play, while the item already remembers the caller's volume.
    EXPECT_FLOAT_EQ(source->volume(), 0);
    EXPECT_FLOAT_EQ(item->Volume(), 0.8f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(BackgroundSoundItemTest, FadeInRisesToBaseTimesCallerVolume) {
    item->Play(1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 0);
    // Each frame adds a quarter of 0.4. The fifth value shows that the level holds at the top
    // instead of rising on.
    for (float expected : {0.1f, 0.2f, 0.3f, 0.4f, 0.4f}) {
        h.Step(1);
        EXPECT_NEAR(source->volume(), expected, 1e-5f);
    }
    // The item reports the caller's factor, 0.8, and the source holds the product with the base,
    // 0.4.
    EXPECT_FLOAT_EQ(item->Volume(), 0.8f) << "the caller's volume is kept through the fade";
}

TEST_F(BackgroundSoundItemTest, NoFadeInGivesFullVolumeAtOnce) {
    // A negative fade time is treated like none.
    for (float fadeIn : {0.0f, -1.0f}) {
        SCOPED_TRACE(fadeIn);
        item->Play(fadeIn);
        EXPECT_NEAR(source->volume(), 0.4f, 1e-5f);
        // Two more frames show that no fade is left running to change the level.
        h.Step(2);
        EXPECT_NEAR(source->volume(), 0.4f, 1e-5f);
    }
}

TEST_F(BackgroundSoundItemTest, FadeOutFallsFromWhereItIsAndStops) {
    item->Play(1);
    h.Step(2);  // half way in: 0.2
    // Half a second is two frames, so the level goes from 0.2 to 0.1 to 0. The source stops only
    // with the last of them.
    item->Stop(0.5f);
    h.Step(1);
    EXPECT_NEAR(source->volume(), 0.1f, 1e-5f) << "the fade-in stopped; the fade-out halves it";
    EXPECT_TRUE(source->isPlaying());
    h.Step(1);
    EXPECT_NEAR(source->volume(), 0, 1e-5f);
    EXPECT_FALSE(source->isPlaying());
    // The interrupted fade-in had two frames left; four are enough to show that it no longer
    // writes to the source.
    h.Step(4);
    EXPECT_NEAR(source->volume(), 0, 1e-5f) << "the finished fade-in does not come back";
}

TEST_F(BackgroundSoundItemTest, StopWithoutFadeAndStopSourceEndAtOnce) {
    item->Play(0);
    item->Stop(0);
    EXPECT_FALSE(source->isPlaying());
    item->Play(1);
    // Stops the source in the middle of a fade-in. The steps below would raise the volume if that
    // fade were still running.
    item->StopSource();
    EXPECT_FALSE(source->isPlaying());
    h.Step(2);
    EXPECT_FLOAT_EQ(source->volume(), 0) << "a stopped source is not faded in";
}

TEST_F(BackgroundSoundItemTest, TheMusicSwitchSilencesItsWrites) {
    item->Play(0);
    AudioManager::set_IsMusicOn(false);
    // The volume is written after each turn of the switch, and the check is on what that write
    // yields: 0 while music is off, 0.5 * 1 once it is on.
    item->set_Volume(1);
    EXPECT_FLOAT_EQ(source->volume(), 0);
    AudioManager::set_IsMusicOn(true);
    item->set_Volume(1);
    EXPECT_NEAR(source->volume(), 0.5f, 1e-5f);
}

// The authored mixer and music templates under a manager, heard through the loopback device.
class AuthoredMusicTest : public ::testing::Test {
protected:
    AuthoredMusicTest() : h(MusicTests::OneFixedStepPerFrame()) {
        Engine::AudioOptions ao;
        ao.output = Engine::AudioOptions::Output::Loopback;
        auto w = std::make_unique<Engine::AudioWorld>(ao);
        // The runtime takes ownership of the module on the next line, so the plain pointer for
        // rendering has to be taken before the move.
        world = w.get();
        h.runtime().AddModule(std::move(w));
        // Clears the log before loading, so that the error count covers the scene and its
        // templates.
        Engine::Debug::Clear();
        h.LoadSceneJson(R"({"objects":[
            {"id":"listener","name":"Listener","components":[{"type":"Engine.AudioListener"}]},
            {"id":"audio","name":"AudioManager","components":[
                {"type":"GameCore.AudioManager","backgroundMixer":"audio/GameMixer.json"}]},
            {"id":"music","template":"audio/BackgroundMixer.json","parent":"audio"},
            {"id":"chase","template":"audio/ChaseSoundController.json","parent":"audio"}]})",
                        "Music.json");
        // Loading gives the same mixer object that the templates use, so Db reads the values the
        // players write.
        mixer = Engine::Resources::Load<Engine::AudioMixer>("audio/GameMixer.json");
    }
    // Gives the root mean square of the rendered samples, a loudness that is 0 for silence. It
    // renders sound without stepping the game, so fades do not move while it listens.
    double Heard(int frames = 4800) {
        std::vector<float> out;
        world->Render(1024, out);  // level changes glide in first
        // Drops the first block, so that a level still gliding does not colour the measurement.
        out.clear();
        world->Render(frames, out);
        double sum = 0;
        for (float s : out) sum += static_cast<double>(s) * s;
        return out.empty() ? 0 : std::sqrt(sum / static_cast<double>(out.size()));
    }
    float Db(const std::string& p) const {
        // A value no mixer level would have, so a missing parameter cannot pass for a real
        // reading.
        float db = 1000;
        EXPECT_TRUE(mixer->GetFloat(p, db)) << p;
        return db;
    }

    Engine::Testing::EngineHarness h;
    Engine::AudioWorld* world = nullptr;
    std::shared_ptr<Engine::AudioMixer> mixer;
};

TEST_F(AuthoredMusicTest, TemplatesNameParametersOfTheirMixer) {
    ASSERT_TRUE(mixer);
    auto* music = AudioManager::BacgroundSoundController.get();
    auto* chase = AudioManager::ChaseSound.get();
    ASSERT_TRUE(music);
    ASSERT_TRUE(chase);
    EXPECT_EQ(music->mixer, mixer);
    EXPECT_EQ(chase->mixer, mixer);
    // The spelling of cinimatic_volume is the mixer's own and must match it. The levels only have
    // to be no louder than unchanged.
    for (const char* p : {"music_volume", "cinimatic_volume"}) EXPECT_LE(Db(p), 0);
    for (auto* channel : {&music->menuSound, &music->gameSound}) {
        SCOPED_TRACE(channel->soundId);
        EXPECT_FLOAT_EQ(Db(channel->MixerExposedParam), -80) << "silent until started";
        ASSERT_TRUE(channel->source);
        EXPECT_TRUE(channel->source->clip());
        EXPECT_TRUE(channel->source->loop());
        EXPECT_FALSE(channel->source->isPlaying());
    }
    ASSERT_EQ(chase->chaseSounds.size(), 3u);
    for (auto& layer : chase->chaseSounds) {
        SCOPED_TRACE(layer.devNave);
        EXPECT_FLOAT_EQ(Db(layer.ExposedParam), -80);
        ASSERT_TRUE(layer.source);
        EXPECT_TRUE(layer.source->clip());
        EXPECT_TRUE(layer.source->loop());
        // Keeps a real band between the two distances, over which the layer can grow louder.
        EXPECT_LT(layer.minDistance, layer.maxDistance);
        EXPECT_GT(layer.TargetVolume, -80) << "the tutorial chase fades to it";
    }
    EXPECT_EQ(Engine::Debug::ErrorCount(), 0);
}

TEST_F(AuthoredMusicTest, MenuMusicIsHeardOnceFadedInAndNotAfterTurningOff) {
    auto* music = AudioManager::BacgroundSoundController.get();
    ASSERT_TRUE(music);
    EXPECT_LT(Heard(), 1e-4) << "nothing before the manager starts";
    // 80 frames of 0.02 s are 1.6 s, which leaves room after the fade.
    h.Step(80);  // the manager's start, then a one-second fade
    EXPECT_EQ(music->currentSound, &music->menuSound);
    EXPECT_NEAR(Db("menu_music_volume"), 0, 1e-3f);
    EXPECT_GT(Heard(), 1e-3);
    AudioManager::set_IsMusicOn(false);
    // Without this step the rendering below would still use the gain from before the switch.
    h.Step(1);  // the world takes the group gains once a frame
    EXPECT_FLOAT_EQ(Db("music_volume"), -80);
    EXPECT_LT(Heard(), 1e-4) << "the music switch mutes the music group";
    // Music is switched on again first, so that the silence measured at the end comes from
    // TurnOffSound and not from the switch.
    AudioManager::set_IsMusicOn(true);
    music->TurnOffSound();
    h.Step(80);
    // The limit is looser than the one for the switch, because a channel turned off rests at -60
    // dB, a thousandth of its level, and not at -80.
    EXPECT_LT(Heard(), 1e-3);
}

}  // namespace
