// The player's steps, jumps and landings: cadence by mode, landing loudness, the sound switch
// and the one-shot sound objects, with the loopback audio device running.
#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Amble/Audio.h"
#include "Amble/FootstepAsset.h"
#include "GameCore/Audio/AudioManager.h"
#include "GameCore/Audio/AudioSourceItem.h"
#include "GameCore/Audio/SoundsConfig.h"
#include "PlayerFixture.h"
#include "engine/app/AppSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioWorld.h"

namespace PlayerTest {
namespace {

using Amble::FootstepAsset;

// Builds a mono 440 Hz sine at half amplitude; 0.25 seconds gives 12000 samples. The clip name
// matters, since one-shot sound objects are looked up by it.
std::shared_ptr<Engine::AudioClip> Tone(float seconds, const std::string& name = "tone") {
    const int rate = 48000;
    std::vector<float> s(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = 0.5f * std::sin(2.0f * 3.14159265f * 440.0f * static_cast<float>(i) / rate);
    return Engine::AudioClip::Create(name, 1, rate, std::move(s));
}

// Footsteps are observed in two ways: the recorder collects the ids that AudioManager announces,
// and the loopback world lets a test render the mix and listen to it. Jumps and landings are
// instead found as scene objects named after their clip.
class FootstepSoundTest : public PlayerFixture {
protected:
    FootstepSoundTest() {
        Engine::AudioOptions ao;
        ao.output = Engine::AudioOptions::Output::Loopback;
        auto w = std::make_unique<Engine::AudioWorld>(ao);
        // The raw pointer is taken before the move, because the runtime owns the module from then
        // on.
        world = w.get();
        h.runtime().AddModule(std::move(w));
        h.runtime().AddModule(std::make_unique<Engine::AppSystem>());
        // Searching from position 0 makes rfind a prefix test, so sounds whose id does not start
        // with footstep_ are left out of the count.
        recorder = GameCore::Action<GameCore::AudioSourceItem*>([this](GameCore::AudioSourceItem* item) {
            if (item->Id().rfind("footstep_", 0) == 0) steps.push_back(item->Id());
        });
        GameCore::AudioManager::OnPlay.Subscribe(recorder);

        asset = std::make_shared<FootstepAsset>();
        asset->defaultFootstepsName = "concrete";
        FootstepAsset::Data concrete;
        concrete.name = "concrete";
        concrete.footstepSoundId = "footstep_concrete";
        concrete.jumpingClips = {Tone(0.25f, "jump_concrete")};
        concrete.landingClips = {Tone(0.35f, "land_concrete")};
        // Equal limits leave the pitch no range to vary in, which keeps the length of a step's
        // click predictable.
        concrete.minPitch = concrete.maxPitch = 1.0f;
        FootstepAsset::Data swimming;
        swimming.name = "Swimming";
        swimming.footstepSoundId = "footstep_swimming";
        asset->footsteps = {concrete, swimming};
    }
    // The play event and the sound switch are static. The recorder captures this and must be
    // removed, and the switch is turned back on because one test leaves it off.
    ~FootstepSoundTest() override {
        GameCore::AudioManager::OnPlay.UnSubscribe(recorder);
        GameCore::AudioManager::set_IsSoundOn(true);
    }

    // Loads a scene with a working AudioManager and hands the footstep asset to the player. It can
    // be called more than once in a test, each call giving a fresh start position.
    void LoadWithAudio(const Vector3& spawn = Vector3(0, 0.05f, 0)) {
        Load("", spawn);
        auto config = std::make_shared<GameCore::SoundsConfig>();
        for (const char* id : {"footstep_concrete", "footstep_swimming"}) {
            GameCore::AudioData d;
            d.id = id;
            d.clips = {Tone(0.05f)};  // a short click: steps stand apart in the mix
            config->playerSounds.push_back(d);
        }
        auto* go = Engine::GameObject::Create("AudioManager");
        // The object stays inactive until its config is assigned, so the manager does not become
        // active without its sounds.
        go->SetActive(false);
        go->AddComponent<GameCore::AudioManager>()->soundsConfig = config;
        go->SetActive(true);
        GameCore::AudioManager::set_IsSoundOn(true);
        player->Footstep().set_Asset(asset);
        // The timer starts at a full walking interval, and steps recorded while settling are
        // thrown away, so each test begins from the same state.
        player->FootstepTimer = asset->walkTimer;
        Settle(5);
        steps.clear();
    }
    // The one-shot sound object of that clip, or none.
    static Engine::AudioSource* OneShot(const std::string& clip) {
        // The object carries the clip's name and disappears when the sound is over, so a null
        // result means never played or already finished.
        Engine::GameObject* go = Engine::GameObject::Find("AudioClip: " + clip);
        return go ? go->GetComponent<Engine::AudioSource>() : nullptr;
    }
    // The caller must have the player in the air already, otherwise the loop ends at once. The
    // 180-step limit keeps a player who never lands from hanging the test.
    void StepUntilLanded() {
        for (int i = 0; i < 180 && !player->IsGrounded(); ++i) h.Step();
        ASSERT_TRUE(player->IsGrounded());
    }
    Engine::AudioWorld* world = nullptr;
    GameCore::Action<GameCore::AudioSourceItem*> recorder;
    std::vector<std::string> steps;
    std::shared_ptr<FootstepAsset> asset;
};

// The timer must also keep its value: time spent standing does not count towards the next step.
TEST_F(FootstepSoundTest, StandingStillPlaysNoStep) {
    LoadWithAudio();
    float before = player->FootstepTimer;
    h.StepSeconds(2.0f);
    EXPECT_TRUE(steps.empty());
    EXPECT_FLOAT_EQ(player->FootstepTimer, before);
}

// Walking 4 seconds at 0.5 gives 8 steps, sprinting 3 seconds at 0.3 gives 10. The tolerance of
// 1.01 allows one step more or less, since the measurement can start anywhere within an interval.
TEST_F(FootstepSoundTest, WalkingStepsEveryWalkTimerAndSprintingEverySixTenthsOfIt) {
    struct Case {
        const char* mode;
        bool sprint;
        float seconds;
        float interval;
    };
    for (const Case& c : {Case{"walk", false, 4.0f, 0.5f}, Case{"sprint", true, 3.0f, 0.5f * 0.6f}}) {
        SCOPED_TRACE(c.mode);
        // Starting at z -18 leaves enough room to walk or sprint along +z for the whole
        // measurement.
        LoadWithAudio(Vector3(0, 0.05f, -18));
        if (c.sprint) Hold(KeyCode::LeftShift);
        Hold(KeyCode::W);
        h.StepSeconds(0.5f);  // up to full speed
        // The recorded ids and the audio rendered so far are dropped together, so that both counts
        // cover the same stretch of time.
        steps.clear();
        std::vector<float> out;
        world->Render(4800, out);  // what played so far
        // One frame of the mix per frame of the game; a step is a silent-to-loud edge.
        const int perFrame = static_cast<int>(std::lround(world->outputFrequency() * Dt()));
        const int frames = static_cast<int>(std::lround(c.seconds / Dt()));
        int onsets = 0;
        bool loud = false;
        for (int i = 0; i < frames; ++i) {
            h.Step();
            world->Render(perFrame, out);
            float peak = 0;
            for (float v : out) peak = std::max(peak, std::fabs(v));
            // A click spans several frames, so it is counted just when the mix turns from silent
            // to loud. This works because the 0.05 second clip is much shorter than the 0.3 second
            // sprint interval, which leaves silence between steps.
            if (peak > 1e-3f && !loud) ++onsets;
            loud = peak > 1e-3f;
        }
        float expected = c.seconds / c.interval;
        EXPECT_NEAR(static_cast<float>(onsets), expected, 1.01f);
        // Every announced step must also be heard, and nothing else may sound in the mix.
        EXPECT_EQ(static_cast<size_t>(onsets), steps.size());
        for (const std::string& id : steps) EXPECT_EQ(id, "footstep_concrete");
        Release(KeyCode::W);
        Release(KeyCode::LeftShift);
    }
}

// The asset's default is still concrete; with both water flags set the steps must come from the
// Swimming entry instead.
TEST_F(FootstepSoundTest, SwimmingStepsUseTheSwimmingEntry) {
    LoadWithAudio(Vector3(0, 0.05f, -18));
    player->set_InWater(true);
    player->CameraInWater = true;
    Hold(KeyCode::W);
    h.StepSeconds(3.0f);
    ASSERT_FALSE(steps.empty());
    for (const std::string& id : steps) EXPECT_EQ(id, "footstep_swimming");
}

TEST_F(FootstepSoundTest, LandingLoudnessGrowsFromTheMinimumToTheMaximumVelocity) {
    LoadWithAudio();
    struct Case {
        float speed;
        float volume;
    };
    // The expected values fit a linear ramp from speed 1 to speed 10: speed 5 gives (5 - 1) / (10
    // - 1) = 4/9. Speeds below the ramp are held at 0 and those above it at 1.
    for (const Case& c : {Case{1, 0}, Case{0.5f, 0}, Case{5, 4.0f / 9.0f}, Case{12, 1}}) {
        SCOPED_TRACE(c.speed);
        EXPECT_NEAR(Amble::Player::LandingVolume(*asset, c.speed), c.volume, 1e-6f);
        player->EmitLandSound(c.speed);
        Engine::AudioSource* source = OneShot("land_concrete");
        // A volume of zero must not create a sound object at all.
        if (c.volume <= 0) {
            EXPECT_EQ(source, nullptr);
        } else {
            ASSERT_NE(source, nullptr);
            EXPECT_NEAR(source->volume(), c.volume, 1e-5f);
            // The sounds of all cases share one object name, so this one is removed at once,
            // before the next case looks it up.
            Engine::Object::DestroyImmediate(source->gameObject());
        }
    }
    // Equal bounds leave a ramp of zero width. The result is defined as 0 even for a speed far
    // above them, with no division by zero.
    FootstepAsset equal;
    equal.landingMinimumVelocity = equal.landingMaximumVelocity = 4;
    EXPECT_EQ(Amble::Player::LandingVolume(equal, 12), 0.0f);
}

TEST_F(FootstepSoundTest, GlobalVolumeScalesJumpAndLandingAndZeroSilencesAll) {
    LoadWithAudio();
    player->Footstep().set_GlobalVolume(0.5f);
    player->EmitJumpSound();
    // Speed 12 is above the ramp and gives a landing volume of 1, so the 0.5 found on the source
    // is the global volume alone.
    player->EmitLandSound(12);
    ASSERT_NE(OneShot("jump_concrete"), nullptr);
    EXPECT_NEAR(OneShot("jump_concrete")->volume(), 0.5f, 1e-5f);
    EXPECT_NEAR(OneShot("land_concrete")->volume(), 0.5f, 1e-5f);
    // One second outlasts both clips, 0.25 and 0.35 seconds long. Without the wait the null checks
    // below would find the earlier objects.
    h.StepSeconds(1.0f);

    player->Footstep().set_GlobalVolume(0);
    player->EmitFootstepSound();
    player->EmitJumpSound();
    player->EmitLandSound(12);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(OneShot("jump_concrete"), nullptr);
    EXPECT_EQ(OneShot("land_concrete"), nullptr);
}

TEST_F(FootstepSoundTest, AJumpAndItsLandingSoundAndTheSwitchSilencesBoth) {
    LoadWithAudio();
    Tap(KeyCode::Space);
    EXPECT_NE(OneShot("jump_concrete"), nullptr);
    EXPECT_FALSE(player->IsGrounded());
    StepUntilLanded();
    ASSERT_NE(OneShot("land_concrete"), nullptr);
    EXPECT_GT(OneShot("land_concrete")->volume(), 0.0f);
    // Landing sets the step timer back to a full walking interval.
    EXPECT_FLOAT_EQ(player->FootstepTimer, asset->walkTimer);
    h.StepSeconds(1.0f);
    EXPECT_EQ(OneShot("land_concrete"), nullptr);  // gone with its clip

    // With the switch off the jump itself still happens, as the grounded check shows, but neither
    // it nor the landing creates a sound object.
    GameCore::AudioManager::set_IsSoundOn(false);
    Tap(KeyCode::Space);
    EXPECT_EQ(OneShot("jump_concrete"), nullptr);
    EXPECT_FALSE(player->IsGrounded());
    StepUntilLanded();
    EXPECT_EQ(OneShot("land_concrete"), nullptr);
    player->EmitFootstepSound();
    EXPECT_TRUE(steps.empty());
}

TEST_F(FootstepSoundTest, ASurfaceWithoutEntryIsAConfigurationError) {
    LoadWithAudio();
    // No entry is named marble, so the fallback to the default finds nothing. Steps, jumps and
    // landings must all throw rather than stay silent; the last is caught by hand in order to read
    // its message.
    asset->defaultFootstepsName = "marble";
    EXPECT_THROW(player->EmitFootstepSound(), std::out_of_range);
    EXPECT_THROW(player->EmitJumpSound(), std::out_of_range);
    try {
        player->EmitLandSound(5);
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("Footstep data was not found"), std::string::npos);
    }
}

TEST_F(FootstepSoundTest, APitchedOneShotLivesForItsPlayingTimeAndTheBuffer) {
    LoadWithAudio();
    auto clip = Tone(1.0f, "second");
    Engine::AudioSource* source = Amble::Audio::Play(clip, 0.8f, 2.0f);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->gameObject()->name(), "AudioClip: second");
    EXPECT_NEAR(source->pitch(), 2.0f, 1e-6f);
    EXPECT_EQ(Amble::Audio::Play(nullptr, 1, 1), nullptr);
    // A clip of 1 second at pitch 2 plays for 0.5 seconds, and the object lives one audio buffer
    // longer. The two checks fall 0.05 seconds before and after that moment.
    float life = 0.5f + Amble::Audio::DSPBufferDuration();
    h.StepSeconds(life - 0.05f);
    EXPECT_NE(OneShot("second"), nullptr);
    h.StepSeconds(0.1f);
    EXPECT_EQ(OneShot("second"), nullptr);

    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    parent->transform()->set_position(Vector3(3, 1, 2));
    // The 3D variant hangs the sound under the given transform, and its last argument becomes the
    // distance at which the linear falloff ends.
    Engine::AudioSource* attached = Amble::Audio::Play3D(clip, parent->transform(), 1, 1, 7);
    EXPECT_EQ(attached->transform()->parent(), parent->transform());
    EXPECT_FLOAT_EQ(attached->spatialBlend(), 1.0f);
    EXPECT_FLOAT_EQ(attached->maxDistance(), 7.0f);
    EXPECT_EQ(attached->rolloffMode(), Engine::AudioRolloffMode::Linear);
}

}  // namespace
}  // namespace PlayerTest
