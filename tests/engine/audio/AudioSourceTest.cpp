// What a source does on the audio clock: the same logic with and without a device.
#include <gtest/gtest.h>

#include <cmath>

#include "AudioSceneFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

using namespace Engine;
using AudioTest::AudioScene;
using Output = AudioOptions::Output;

namespace {
// About a millisecond, far below the 16.7 ms of one frame, so a time that is off by a frame still
// fails.
constexpr float kTol = 1e-3f;
}

TEST(AudioSourceDefaults, MatchTheEngineContract) {
    AudioScene scene(Output::Silent);
    auto* s = GameObject::Create("S")->AddComponent<AudioSource>();
    EXPECT_FLOAT_EQ(s->volume(), 1.0f);
    EXPECT_FLOAT_EQ(s->pitch(), 1.0f);
    EXPECT_FLOAT_EQ(s->spatialBlend(), 0.0f);
    EXPECT_FLOAT_EQ(s->dopplerLevel(), 1.0f);
    EXPECT_EQ(s->rolloffMode(), AudioRolloffMode::Logarithmic);
    EXPECT_FLOAT_EQ(s->minDistance(), 1.0f);
    EXPECT_FLOAT_EQ(s->maxDistance(), 500.0f);
    EXPECT_EQ(s->priority(), 128);
    EXPECT_TRUE(s->playOnAwake());
    EXPECT_FALSE(s->loop());
    EXPECT_FALSE(s->mute());
    EXPECT_FALSE(s->clip());
    EXPECT_FALSE(s->outputAudioMixerGroup());
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
}

TEST(AudioSourceDefaults, SettersKeepValuesInRange) {
    AudioScene scene(Output::Silent);
    auto* s = GameObject::Create("S")->AddComponent<AudioSource>();
    s->set_volume(2);
    EXPECT_FLOAT_EQ(s->volume(), 1.0f);
    s->set_volume(-1);
    EXPECT_FLOAT_EQ(s->volume(), 0.0f);
    s->set_volume(std::nanf(""));
    EXPECT_FLOAT_EQ(s->volume(), 0.0f) << "a value that is not a number is ignored";
    s->set_pitch(-2);
    EXPECT_FLOAT_EQ(s->pitch(), 0.0f);
    s->set_spatialBlend(1.5f);
    EXPECT_FLOAT_EQ(s->spatialBlend(), 1.0f);
    s->set_dopplerLevel(9);
    EXPECT_FLOAT_EQ(s->dopplerLevel(), 5.0f);
    s->set_minDistance(-3);
    EXPECT_FLOAT_EQ(s->minDistance(), 0.0f);
    s->set_priority(999);
    EXPECT_EQ(s->priority(), 256);
    s->set_rolloffMode(static_cast<AudioRolloffMode>(7));
    EXPECT_EQ(s->rolloffMode(), AudioRolloffMode::Logarithmic);
    // The scene cleared the log when it was built, so this one error is the total for all the bad
    // values above; the others are corrected quietly.
    EXPECT_EQ(Debug::ErrorCount(), 1);
}

// Linear falls from 1 at min to 0 at max: (10 - 6) / (10 - 2) = 0.5. Logarithmic is min /
// distance, with the distance held at max, so 1..4 at 8 gives 1 / 4. Equal limits of 1000 must act
// as a step rather than divide by zero, and a logarithmic min of 0 gives no sound at 3.
TEST(AudioWorldMath, DistanceGain) {
    struct Case {
        AudioRolloffMode mode;
        float min, max, distance, gain;
    } cases[] = {
        {AudioRolloffMode::Linear, 2, 10, 0, 1},      {AudioRolloffMode::Linear, 2, 10, 2, 1},
        {AudioRolloffMode::Linear, 2, 10, 6, 0.5f},   {AudioRolloffMode::Linear, 2, 10, 10, 0},
        {AudioRolloffMode::Linear, 2, 10, 50, 0},     {AudioRolloffMode::Linear, 1000, 1000, 999, 1},
        {AudioRolloffMode::Linear, 1000, 1000, 1001, 0},
        {AudioRolloffMode::Logarithmic, 1, 500, 0.5f, 1}, {AudioRolloffMode::Logarithmic, 1, 500, 2, 0.5f},
        {AudioRolloffMode::Logarithmic, 1, 500, 4, 0.25f}, {AudioRolloffMode::Logarithmic, 1, 4, 8, 0.25f},
        {AudioRolloffMode::Logarithmic, 0, 500, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " " << c.min << ".." << c.max << " at " << c.distance);
        EXPECT_NEAR(AudioWorld::DistanceGain(c.mode, c.min, c.max, c.distance), c.gain, 1e-6f);
    }
}

// The factor is (c - listener speed) / (c - source speed), taking the speeds along the line from
// source to listener and scaling them by level. Half level at 0.2 c thus counts as 0.1 c and gives
// 1 / 0.9, and sideways motion adds nothing.
TEST(AudioWorldMath, DopplerFactor) {
    const float c = 343.3f;
    struct Case {
        const char* name;
        float level;
        Vector3 sourceVel, listenerVel;
        float factor;
    } cases[] = {
        // The listener sits at +10 z from the source.
        {"still", 1, {}, {}, 1},
        {"source approaching", 1, {0, 0, c * 0.1f}, {}, 1 / 0.9f},
        {"source leaving", 1, {0, 0, -c * 0.1f}, {}, 1 / 1.1f},
        {"listener leaving", 1, {}, {0, 0, c * 0.1f}, 0.9f},
        {"sideways", 1, {c * 0.5f, 0, 0}, {}, 1},
        {"half level", 0.5f, {0, 0, c * 0.2f}, {}, 1 / 0.9f},
        {"off", 0, {0, 0, c * 0.5f}, {}, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_NEAR(AudioWorld::DopplerFactor(k.level, {0, 0, 0}, k.sourceVel, {0, 0, 10}, k.listenerVel), k.factor, 1e-4f);
    }
    // Faster than sound: limited, finite and positive.
    float f = AudioWorld::DopplerFactor(1, {}, {0, 0, 2 * c}, {0, 0, 10}, {});
    // Without a limit, a source at twice the speed of sound would give c / (c - 2c) = -1, a
    // negative playing rate.
    EXPECT_TRUE(std::isfinite(f));
    EXPECT_GT(f, 1.0f);
}

// Each TEST_P of this fixture runs once per output, on a fresh scene. The scene is declared before
// the clip, so the runtime already exists when the clip is made and is still there when the
// fixture lets go of it.
class AudioSourceLogic : public ::testing::TestWithParam<Output> {
protected:
    AudioSourceLogic() : scene(GetParam()) {}
    AudioScene scene;
    std::shared_ptr<AudioClip> half = AudioTest::Sine(0.5f);  // half a second
};

INSTANTIATE_TEST_SUITE_P(Outputs, AudioSourceLogic, ::testing::Values(Output::Silent, Output::Loopback),
                         [](const auto& info) { return info.param == Output::Silent ? "Silent" : "Loopback"; });

TEST_P(AudioSourceLogic, DeviceMatchesTheOutput) {
    EXPECT_EQ(scene.world->HasDevice(), GetParam() == Output::Loopback);
    std::vector<float> out;
    // The buffer is sized even when there is no device and Render returns false: 64 frames of 2
    // channels make 128 samples.
    EXPECT_EQ(scene.world->Render(64, out), GetParam() == Output::Loopback);
    EXPECT_EQ(out.size(), 128u);
    EXPECT_GT(scene.world->dspBufferDuration(), 0.0f);
}

TEST_P(AudioSourceLogic, PlaysForTheClipLengthOverPitch) {
    for (float pitch : {1.0f, 2.0f, 0.5f}) {
        SCOPED_TRACE(pitch);
        auto* s = scene.Source(half);
        s->set_pitch(pitch);
        s->Play();
        EXPECT_TRUE(s->isPlaying());
        EXPECT_FLOAT_EQ(s->time(), 0.0f);
        scene.Step(12);  // 0.2 s
        EXPECT_TRUE(s->isPlaying());
        EXPECT_NEAR(s->time(), 0.2f * pitch, kTol);
        // Stops 0.05 s before the end. At pitch 2 the clip lasts 0.25 s, so nothing is left to
        // step and the source is checked at 0.2 s; at pitch 0.5 it lasts 1 s and 0.75 s are
        // stepped.
        scene.StepSeconds(0.5f / pitch - 0.2f - 0.05f);
        EXPECT_TRUE(s->isPlaying());
        scene.StepSeconds(0.1f);
        EXPECT_FALSE(s->isPlaying());
        EXPECT_FLOAT_EQ(s->time(), 0.0f);
        Object::DestroyImmediate(s->gameObject());
    }
}

TEST_P(AudioSourceLogic, LoopingWrapsAround) {
    auto* s = scene.Source(half);
    s->set_loop(true);
    s->Play();
    scene.Step(36);  // 0.6 s
    EXPECT_TRUE(s->isPlaying());
    // 0.6 s into a 0.5 s clip leaves 0.1 s of the second pass.
    EXPECT_NEAR(s->time(), 0.1f, kTol);
    s->set_loop(false);
    scene.StepSeconds(0.45f);
    EXPECT_FALSE(s->isPlaying()) << "a loop switched off ends at the clip's end";
}

TEST_P(AudioSourceLogic, PlayDelayedIsPlayingDuringTheDelay) {
    // The delay runs on the audio clock, so stopped and tripled game time must give the same
    // result as normal time.
    for (float timeScale : {1.0f, 0.0f, 3.0f}) {
        SCOPED_TRACE(timeScale);
        Time::set_timeScale(timeScale);
        auto* s = scene.Source(half);
        s->PlayDelayed(0.5f);
        EXPECT_TRUE(s->isPlaying());
        scene.StepSeconds(0.45f);
        EXPECT_TRUE(s->isPlaying());
        EXPECT_FLOAT_EQ(s->time(), 0.0f) << "the clip has not started";
        // 0.6 s after the call, the 0.5 s delay is over and about 0.1 s of the clip has played.
        // Another 0.45 s takes it past 1.0 s, where delay and clip together end.
        scene.StepSeconds(0.15f);
        EXPECT_TRUE(s->isPlaying());
        EXPECT_GT(s->time(), 0.05f);
        EXPECT_LT(s->time(), 0.15f);
        scene.StepSeconds(0.45f);
        EXPECT_FALSE(s->isPlaying());
        Object::DestroyImmediate(s->gameObject());
    }
    // The scale is set through a static, so it is put back for later tests.
    Time::set_timeScale(1);
}

TEST_P(AudioSourceLogic, TimeScaleAffectsNoSound) {
    Time::set_timeScale(0);
    auto* s = scene.Source(half);
    s->Play();
    scene.Step(12);
    EXPECT_NEAR(s->time(), 0.2f, kTol);
    scene.StepSeconds(0.35f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_NEAR(scene.world->dspTime(), scene.rt->time().unscaledTime, 1e-9);
    Time::set_timeScale(1);
}

TEST_P(AudioSourceLogic, PauseFreezesAndUnPauseGoesOn) {
    auto* s = scene.Source(half);
    s->Play();
    scene.Step(6);
    s->Pause();
    // A paused source reports that it is not playing but keeps its position, unlike a stopped one.
    EXPECT_FALSE(s->isPlaying());
    float at = s->time();
    scene.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(s->time(), at);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    scene.Step(6);
    EXPECT_NEAR(s->time(), at + 0.1f, kTol);
    s->Pause();
    s->Play();
    EXPECT_TRUE(s->isPlaying()) << "Play restarts a paused source";
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
}

TEST_P(AudioSourceLogic, ListenerPauseStopsTheAudioClock) {
    auto* s = scene.Source(half);
    auto* late = scene.Source(half, {}, 0, "Late");
    s->Play();
    late->PlayDelayed(0.2f);
    scene.Step(6);
    AudioListener::set_pause(true);
    EXPECT_TRUE(AudioListener::pause());
    double clock = scene.world->dspTime();
    float at = s->time();
    scene.StepSeconds(2.0f);
    EXPECT_DOUBLE_EQ(scene.world->dspTime(), clock);
    EXPECT_FLOAT_EQ(s->time(), at);
    // Pausing the listener holds the clock without touching the sources, so isPlaying stays true
    // here, unlike after Pause on the source.
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(late->time(), 0.0f) << "the delay waits too";
    AudioListener::set_pause(false);
    scene.Step(6);
    EXPECT_NEAR(s->time(), at + 0.1f, kTol);
    // Exactly 0.2 s of unpaused time have passed, so the delay is just ending and the clip is
    // still at 0.
    EXPECT_FLOAT_EQ(late->time(), 0.0f);
    scene.Step(6);
    EXPECT_GT(late->time(), 0.0f);
}

TEST_P(AudioSourceLogic, LeavingTheActiveHierarchyStopsAndBlocksPlay) {
    struct Way {
        const char* name;
        void (*leave)(AudioSource*);
        void (*come)(AudioSource*);
    } ways[] = {
        {"disabled", [](AudioSource* s) { s->set_enabled(false); }, [](AudioSource* s) { s->set_enabled(true); }},
        {"deactivated", [](AudioSource* s) { s->gameObject()->SetActive(false); },
         [](AudioSource* s) { s->gameObject()->SetActive(true); }},
        {"parent deactivated", [](AudioSource* s) { s->transform()->parent()->gameObject()->SetActive(false); },
         [](AudioSource* s) { s->transform()->parent()->gameObject()->SetActive(true); }},
    };
    auto* parent = GameObject::Create("Parent");
    for (const auto& w : ways) {
        SCOPED_TRACE(w.name);
        auto* s = scene.Source(half);
        s->transform()->SetParent(parent->transform());
        // Otherwise coming back would start the source by itself and hide whether an earlier Play
        // was kept. Looping rules out that it ended on its own.
        s->set_playOnAwake(false);
        s->set_loop(true);
        s->Play();
        s->PlayOneShot(half);
        scene.Step();
        w.leave(s);
        EXPECT_FALSE(s->isPlaying());
        Debug::Clear();
        s->Play();
        s->PlayDelayed(0.1f);
        s->PlayOneShot(half);
        EXPECT_FALSE(s->isPlaying());
        // Each of the three refused calls logs one entry. Entries are counted instead of errors,
        // so the test does not fix their severity.
        EXPECT_EQ(Debug::Entries().size(), 3u);
        scene.Step();
        w.come(s);
        EXPECT_FALSE(s->isPlaying()) << "nothing was kept for later";
        s->Play();
        EXPECT_TRUE(s->isPlaying());
        Object::DestroyImmediate(s->gameObject());
    }
}

TEST_P(AudioSourceLogic, PlayOnAwakePlaysOnEveryEnable) {
    auto* s = scene.Source(half);
    // The object is active, so AddComponent enabled the source before the scene's helper gave it a
    // clip.
    EXPECT_FALSE(s->isPlaying()) << "it had no clip when it was enabled";
    s->set_enabled(false);
    s->set_enabled(true);
    EXPECT_TRUE(s->isPlaying());
    s->Stop();
    s->gameObject()->SetActive(false);
    s->gameObject()->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    scene.StepSeconds(0.6f);
    EXPECT_FALSE(s->isPlaying());
    s->set_enabled(false);
    s->set_enabled(true);
    EXPECT_TRUE(s->isPlaying());

    s->set_playOnAwake(false);
    s->set_enabled(false);
    s->set_enabled(true);
    EXPECT_FALSE(s->isPlaying());
}

TEST_P(AudioSourceLogic, OneShotsPlayOnTopAndStopWithTheSource) {
    auto tenth = AudioTest::Sine(0.1f);
    auto* s = scene.Source(half);
    s->PlayOneShot(tenth);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.0f) << "time is the clip's, not the one-shot's";
    // A running one-shot alone makes isPlaying true, so it drops only after the 0.1 s sound ends.
    scene.StepSeconds(0.15f);
    EXPECT_FALSE(s->isPlaying());

    s->Play();
    s->PlayOneShot(tenth, 0.5f);
    s->PlayOneShot(half);
    scene.Step(3);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    scene.Step();
    EXPECT_FALSE(s->isPlaying());

    Debug::Clear();
    s->PlayOneShot(nullptr);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(Debug::Entries().size(), 1u);
}

TEST_P(AudioSourceLogic, TimeSeeksAndStartsPlay) {
    auto* s = scene.Source(half);
    // A position set while stopped is kept for the next Play: from 0.3 s, the 0.2 s that are left
    // outlast the first 0.15 s step and end within the next 0.1 s.
    s->set_time(0.3f);
    EXPECT_FLOAT_EQ(s->time(), 0.3f);
    s->Play();
    EXPECT_FLOAT_EQ(s->time(), 0.3f);
    scene.StepSeconds(0.15f);
    EXPECT_TRUE(s->isPlaying());
    scene.StepSeconds(0.1f);
    EXPECT_FALSE(s->isPlaying());

    s->Play();
    EXPECT_FLOAT_EQ(s->time(), 0.0f) << "a time set before is used once";
    scene.Step(6);
    s->set_time(0.05f);
    EXPECT_FLOAT_EQ(s->time(), 0.05f);
    scene.Step(6);
    EXPECT_NEAR(s->time(), 0.15f, kTol);
    s->set_time(-4);
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    // Seeking is held to the clip, here 0 to 0.5 s. A source placed at the very end is finished by
    // the next frame.
    s->set_time(40);
    EXPECT_FLOAT_EQ(s->time(), 0.5f);
    scene.Step();
    EXPECT_FALSE(s->isPlaying());
    s->set_time(0.2f);
    s->Stop();
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
}

TEST_P(AudioSourceLogic, ChangingTheClipStopsIt) {
    auto* s = scene.Source(half);
    s->set_loop(true);
    s->Play();
    s->set_clip(half);
    EXPECT_TRUE(s->isPlaying()) << "the same clip again changes nothing";
    s->set_clip(AudioTest::Sine(0.3f));
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    s->set_clip(nullptr);
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    EXPECT_FALSE(s->isPlaying()) << "nothing to play";
}

TEST_P(AudioSourceLogic, DestroyedWhilePlaying) {
    auto* s = scene.Source(half);
    s->set_loop(true);
    s->Play();
    s->PlayOneShot(half);
    scene.Step();
    Object::Destroy(s->gameObject());
    scene.Step(3);
    auto* t = scene.Source(half);
    t->Play();
    scene.Step(3);
    EXPECT_TRUE(t->isPlaying());
    // Only the component goes this time, at once and in the middle of playback; the frame after it
    // must get by without the source.
    Object::DestroyImmediate(t);
    scene.Step();
    EXPECT_EQ(Debug::ErrorCount(), 0);
}

namespace {
// Plays a sibling source from Awake, before that source's own OnEnable has run.
class EarlyPlayer : public Behaviour {
public:
    AudioSource* source = nullptr;
    void Awake() override {
        source = GetComponent<AudioSource>();
        if (source) source->Play();
    }
};
}  // namespace

TEST_P(AudioSourceLogic, PlayedBeforeItsOwnEnable) {
    // If Play took its start as clock zero, the half-second clip would seem to be over already.
    scene.Step(60);  // the audio clock is well past zero
    auto* go = GameObject::Create("Early");
    // Holds back Awake until both components exist, so that the player can find the source.
    go->SetActive(false);
    auto* player = go->AddComponent<EarlyPlayer>();
    auto* s = go->AddComponent<AudioSource>();
    s->set_clip(half);
    s->set_playOnAwake(false);
    go->SetActive(true);
    ASSERT_EQ(player->source, s);
    EXPECT_TRUE(s->isPlaying());
    scene.Step(6);
    EXPECT_NEAR(s->time(), 0.1f, kTol);
    // Only the loopback run has output to measure; there the sound itself must have started, not
    // just the state.
    if (scene.world->HasDevice()) {
        EXPECT_GT(scene.Hear(1024).total(), 0.05);
    }
}

TEST_P(AudioSourceLogic, OperationsByName) {
    auto* s = scene.Source(half);
    s->set_loop(true);
    EXPECT_EQ(InvokeOperation(s->gameObject(), "Play", OpArg{}), 1);
    EXPECT_TRUE(s->isPlaying());
    InvokeOperation(s->gameObject(), "Pause", OpArg{});
    EXPECT_FALSE(s->isPlaying());
    InvokeOperation(s->gameObject(), "UnPause", OpArg{});
    EXPECT_TRUE(s->isPlaying());
    InvokeOperation(s->gameObject(), "Stop", OpArg{});
    EXPECT_FALSE(s->isPlaying());
    // PlayDelayed takes a number, so the argument's kind has to be set together with its value.
    OpArg delay;
    delay.kind = ArgKind::Float;
    delay.f = 1;
    InvokeOperation(s->gameObject(), "PlayDelayed", delay);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_TRUE(TypeRegistry::Get().Find("Engine.AudioSource"));
    EXPECT_TRUE(TypeRegistry::Get().Find("Engine.AudioListener"));
}

TEST(AudioSourceDoppler, MovingSourcesChangeTheRate) {
    AudioScene scene(Output::Silent);
    auto clip = AudioTest::Sine(2.0f);
    const float c = 343.3f;
    // Only a spatial source with a doppler level above 0 is expected to change rate; the flat row
    // has the level but a blend of 0.
    struct Case {
        const char* name;
        float level, blend, speed, rate;
    } cases[] = {
        {"approaching", 1, 1, c * 0.1f, 1 / 0.9f},
        {"no doppler", 0, 1, c * 0.1f, 1},
        {"flat", 1, 0, c * 0.1f, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        auto* s = scene.Source(clip, {0, 0, -100}, k.blend);
        s->set_dopplerLevel(k.level);
        s->Play();
        scene.Step();  // first pose: no velocity yet
        float t0 = s->time();
        for (int i = 0; i < 12; ++i) {
            // The velocity is taken from the change of position per frame, here 34.33 / 60 = 0.57
            // units. Twelve frames cover about 7 of the 100 units to the listener, so the source
            // is still approaching at the end.
            s->transform()->set_position(s->transform()->position() + Vector3(0, 0, k.speed * AudioScene::kFrame));
            scene.Step();
        }
        // Approaching gives 0.2 / 0.9 = 0.222 s of clip, well outside the tolerance around the
        // plain 0.2 s.
        EXPECT_NEAR(s->time() - t0, 0.2f * k.rate, 2e-3f);
        Object::DestroyImmediate(s->gameObject());
    }
}

TEST(AudioSourceWithoutModule, PlayKeepsStateButNothingAdvances) {
    ManualRealClock clock;
    RuntimeOptions ro;
    ro.realClock = &clock;
    Runtime rt(ro);
    auto* s = GameObject::Create("S")->AddComponent<AudioSource>();
    s->set_clip(AudioTest::Sine(0.1f));
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    // Half a second for a 0.1 s clip: without an AudioWorld no audio clock moves, so the source
    // does not end.
    for (int i = 0; i < 30; ++i) rt.Frame(1 / 60.0f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FALSE(AudioListener::pause());
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    // With no world to hold it, a pause is dropped and reads back as false.
    AudioListener::set_pause(true);
    EXPECT_FALSE(AudioListener::pause());
}
