// What is heard, mixed by the loopback device: panning, distance, mixer levels and the cases
// where a source must fall silent.
#include <gtest/gtest.h>

#include "AudioSceneFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Time.h"

using namespace Engine;
using AudioTest::AudioScene;
using AudioTest::Levels;

namespace {

// An upper bound for silence instead of an exact zero. Audible sources are expected above 0.05 or
// 0.1, hundreds of times more.
constexpr double kSilence = 1e-4;

class AudioHearing : public ::testing::Test {
protected:
    // The loopback output lets a test read back the mix that Hear measures. If there is no such
    // device, the assertion in SetUp keeps the test body from running.
    AudioHearing() : scene(AudioOptions::Output::Loopback) {}
    void SetUp() override { ASSERT_TRUE(scene.world->HasDevice()) << "no loopback device"; }

    // Level of a source playing the long tone at a position, heard after one frame.
    Levels Play(AudioSource* s) {
        s->Play();
        scene.Step();
        Levels l = scene.Hear();
        // Stopping and stepping once more lets the source end before the next measurement, so that
        // one test can call Play repeatedly and each level stands alone.
        s->Stop();
        scene.Step();
        return l;
    }

    AudioScene scene;
    std::shared_ptr<AudioClip> tone = AudioTest::Sine(3.0f);
};

}  // namespace

// At blend 0 the position must not matter. At blend 1 the side is relative to the listener: yaw 90
// turns it to face +X, so a source at +X is straight ahead and one at +Z is on its left; yaw 180
// puts +X on the left.
TEST_F(AudioHearing, PanningFollowsPositionAndListener) {
    struct Case {
        const char* name;
        Vector3 position;
        float blend;
        float listenerYaw;
        enum { Right, Left, Centre } side;
    } cases[] = {
        {"3D at +X", {3, 0, 0}, 1, 0, Case::Right},
        {"3D at -X", {-3, 0, 0}, 1, 0, Case::Left},
        {"3D in front", {0, 0, 3}, 1, 0, Case::Centre},
        {"2D at +X", {3, 0, 0}, 0, 0, Case::Centre},
        {"2D at -X", {-3, 0, 0}, 0, 0, Case::Centre},
        {"listener facing +X, source at +X", {3, 0, 0}, 1, 90, Case::Centre},
        {"listener facing +X, source at +Z", {0, 0, 3}, 1, 90, Case::Left},
        {"listener facing -Z, source at +X", {3, 0, 0}, 1, 180, Case::Left},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scene.listener->transform()->set_eulerAngles({0, c.listenerYaw, 0});
        auto* s = scene.Source(tone, c.position, c.blend);
        Levels l = Play(s);
        // Without this a silent source would pass the side checks, as both ears would be under
        // kSilence.
        ASSERT_GT(l.total(), 0.05);
        switch (c.side) {
            // Panning is complete: the far ear must hear nothing, not just less.
            case Case::Right: EXPECT_LT(l.left, kSilence); break;
            case Case::Left: EXPECT_LT(l.right, kSilence); break;
            case Case::Centre: EXPECT_NEAR(l.left, l.right, 1e-3 * l.total()); break;
        }
        // Removed at once so that it cannot sound in the next case.
        Object::DestroyImmediate(s->gameObject());
    }
}

TEST_F(AudioHearing, HalfBlendMixesFlatAndPanned) {
    auto* flat = scene.Source(tone, {3, 0, 0}, 0);
    Levels flatOnly = Play(flat);
    flat->set_spatialBlend(0.5f);
    Levels half = Play(flat);
    EXPECT_NEAR(half.left, flatOnly.left * 0.5, 1e-3) << "the left ear hears only the flat half";
    // The right ear gets the flat half and all of the panned half.
    EXPECT_GT(half.right, half.left);
}

TEST_F(AudioHearing, ItFollowsItsObject) {
    auto* s = scene.Source(tone, {3, 0, 0}, 1);
    s->Play();
    scene.Step();
    Levels right = scene.Hear();
    EXPECT_LT(right.left, kSilence);
    // Play is not called again: the moved position must reach the sound that is already running.
    s->transform()->set_position({-3, 0, 0});
    scene.Step();
    Levels left = scene.Hear();
    EXPECT_LT(left.right, kSilence);
    // Both places are 3 units away, so the levels must mirror each other.
    EXPECT_NEAR(left.left, right.right, 1e-3);

    // A child follows its parent.
    auto* parent = GameObject::Create("Carrier");
    s->transform()->SetParent(parent->transform(), false);
    // At local zero the source sits where Carrier is, so moving only Carrier to x = 5 must bring
    // the sound from the left to the right.
    s->transform()->set_localPosition({0, 0, 0});
    parent->transform()->set_position({5, 0, 0});
    scene.Step();
    EXPECT_LT(scene.Hear().left, kSilence);
}

// Linear falls from min to max: at 6 in 2..10 it is (10 - 6) / (10 - 2) = 0.5, and it stays 0
// beyond max. Logarithmic is min / distance, so 1 / 4 = 0.25, but it stops falling at max: at 8
// with max 4 the level is still 1 / 4, not 1 / 8.
TEST_F(AudioHearing, DistanceRolloff) {
    struct Case {
        AudioRolloffMode mode;
        float min, max, distance;
        double ratio;  // to the level inside minDistance
    } cases[] = {
        {AudioRolloffMode::Linear, 2, 10, 2, 1},        {AudioRolloffMode::Linear, 2, 10, 6, 0.5},
        {AudioRolloffMode::Linear, 2, 10, 10, 0},       {AudioRolloffMode::Linear, 2, 10, 14, 0},
        {AudioRolloffMode::Logarithmic, 1, 500, 1, 1},  {AudioRolloffMode::Logarithmic, 1, 500, 2, 0.5},
        {AudioRolloffMode::Logarithmic, 1, 500, 4, 0.25}, {AudioRolloffMode::Logarithmic, 1, 4, 8, 0.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.mode == AudioRolloffMode::Linear ? "linear " : "log ") << c.min << ".."
                                        << c.max << " at " << c.distance);
        // The reference is taken at 0.5, closer than every minDistance in the table. Both places
        // lie straight ahead, so that panning does not enter the ratio.
        auto* s = scene.Source(tone, {0, 0, 0.5f}, 1);
        s->set_rolloffMode(c.mode);
        s->set_minDistance(c.min);
        s->set_maxDistance(c.max);
        double full = Play(s).total();
        ASSERT_GT(full, 0.1);
        s->transform()->set_position({0, 0, c.distance});
        double at = Play(s).total();
        // A ratio of 0 is held to the absolute silence limit.
        if (c.ratio == 0) {
            EXPECT_LT(at, kSilence);
        }
        else EXPECT_NEAR(at / full, c.ratio, 2e-3);
        Object::DestroyImmediate(s->gameObject());
    }
}

// Decibels become a factor of 10^(dB / 20), so -6.0206 halves and 6.0206 doubles. Chase is a child
// of Music and the factors multiply: 0.5 * 0.5 = 0.25 when both are lowered. At -80 dB the group
// must count as silent.
TEST_F(AudioHearing, MixerDecibelsScaleTheGroup) {
    std::string error;
    auto mixer = AudioMixer::Parse(R"({"master": {"name": "Master", "children": [
        {"name": "Music", "children": [{"name": "Chase"}]}]},
        "exposedParameters": [{"name": "music_volume", "group": "Music"}, {"name": "chase_volume", "group": "Chase"}]})",
                                   "Mixer", error);
    ASSERT_TRUE(mixer) << error;
    auto* s = scene.Source(tone);
    // Measured before the source is routed to a group, as the base for the ratios.
    double plain = Play(s).total();
    s->set_outputAudioMixerGroup(mixer->FindGroup("Chase"));
    struct Case {
        float music, chase;
        double ratio;
    } cases[] = {{0, 0, 1}, {-6.0206f, 0, 0.5}, {-6.0206f, -6.0206f, 0.25}, {0, -80, 0}, {6.0206f, 0, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.music << " dB, " << c.chase << " dB");
        mixer->SetFloat("music_volume", c.music);
        mixer->SetFloat("chase_volume", c.chase);
        double level = Play(s).total();
        if (c.ratio == 0) {
            EXPECT_LT(level, kSilence);
        }
        else EXPECT_NEAR(level / plain, c.ratio, 2e-3);
    }
    // A change while playing is heard from the next frame.
    mixer->SetFloat("music_volume", 0);
    // Both groups go back to 0 dB, so that the level before the change is the full one.
    mixer->SetFloat("chase_volume", 0);
    s->Play();
    scene.Step();
    double before = scene.Hear().total();
    // The source keeps playing; only the mixer value changes between the two measurements.
    mixer->SetFloat("music_volume", -6.0206f);
    scene.Step();
    EXPECT_NEAR(scene.Hear().total() / before, 0.5, 2e-3);
}

TEST_F(AudioHearing, VolumeMuteAndListenerVolume) {
    auto* s = scene.Source(tone);
    double plain = Play(s).total();
    struct Case {
        const char* name;
        // Plain function pointers suffice, as the lambdas capture nothing.
        void (*set)(AudioSource*);
        double ratio;
    } cases[] = {
        {"volume 0.5", [](AudioSource* x) { x->set_volume(0.5f); }, 0.5},
        {"mute", [](AudioSource* x) { x->set_mute(true); }, 0},
        {"listener volume 0.25", [](AudioSource*) { AudioListener::set_volume(0.25f); }, 0.25},
        {"listener volume 0", [](AudioSource*) { AudioListener::set_volume(0); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(s);
        s->Play();
        scene.Step();
        double level = scene.Hear().total();
        // Muting or zero volume silences a source without ending its playback.
        EXPECT_TRUE(s->isPlaying());
        if (c.ratio == 0) {
            EXPECT_LT(level, kSilence);
        }
        else EXPECT_NEAR(level / plain, c.ratio, 2e-3);
        s->Stop();
        // Put back for the next case. The listener volume is static, so a value left behind would
        // also scale later sources.
        s->set_volume(1);
        s->set_mute(false);
        AudioListener::set_volume(1);
    }
    // The source is stopped by now, so the one-shot is all that is heard.
    s->PlayOneShot(tone, 0.5f);
    scene.Step();
    EXPECT_NEAR(scene.Hear().total() / plain, 0.5, 2e-3) << "a one-shot at half scale";
}

TEST_F(AudioHearing, SilentWhileDelayedThenHeardThenSilentAtTheEnd) {
    auto* s = scene.Source(AudioTest::Sine(0.5f));
    s->PlayDelayed(0.5f);
    scene.Step();
    EXPECT_LT(scene.Hear().total(), kSilence);
    scene.StepSeconds(0.5f);
    EXPECT_GT(scene.Hear(1024).total(), 0.1);
    scene.StepSeconds(0.6f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_LT(scene.Hear().total(), kSilence);
}

// Each way to silence a source is paired with its undoing. First the source must be heard, so that
// the silence afterwards means something.
TEST_F(AudioHearing, DisabledStoppedOrPausedSourcesFallSilent) {
    struct Case {
        const char* name;
        void (*silence)(AudioSource*);
        void (*restore)(AudioSource*);
    } cases[] = {
        {"disabled", [](AudioSource* s) { s->set_enabled(false); }, [](AudioSource* s) { s->set_enabled(true); }},
        {"deactivated", [](AudioSource* s) { s->gameObject()->SetActive(false); },
         [](AudioSource* s) { s->gameObject()->SetActive(true); }},
        {"stopped", [](AudioSource* s) { s->Stop(); }, [](AudioSource*) {}},
        {"paused", [](AudioSource* s) { s->Pause(); }, [](AudioSource* s) { s->UnPause(); }},
        {"listener paused", [](AudioSource*) { AudioListener::set_pause(true); },
         [](AudioSource*) { AudioListener::set_pause(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* s = scene.Source(tone, {2, 0, 1}, 0.5f);
        // Enabling or activating the source again must not start it by itself.
        s->set_playOnAwake(false);
        s->Play();
        scene.Step();
        EXPECT_GT(scene.Hear().total(), 0.05);
        c.silence(s);
        scene.Step();
        EXPECT_LT(scene.Hear().total(), kSilence);
        Debug::Clear();
        s->Play();  // does nothing on a disabled source
        // Holds for the disabled and deactivated cases only. In the others the source is still
        // active, so Play may act and nothing is claimed about the level.
        if (!s->isActiveAndEnabled()) {
            scene.Step();
            EXPECT_LT(scene.Hear().total(), kSilence);
        }
        c.restore(s);
        // The listener's pause is static and would silence the cases that follow.
        AudioListener::set_pause(false);
        Object::DestroyImmediate(s->gameObject());
    }
    // Paused, then resumed: heard again.
    auto* s = scene.Source(tone);
    s->Play();
    scene.Step();
    s->Pause();
    scene.Step();
    EXPECT_LT(scene.Hear().total(), kSilence);
    s->UnPause();
    scene.Step();
    EXPECT_GT(scene.Hear().total(), 0.05);
    AudioListener::set_pause(true);
    scene.Step();
    EXPECT_LT(scene.Hear().total(), kSilence);
    AudioListener::set_pause(false);
    scene.Step();
    EXPECT_GT(scene.Hear().total(), 0.05);
}

// The same scene at time scale 1 and 0 sounds the same, sample for sample.
TEST(AudioHearingTimeScale, TimeScaleChangesNoSample) {
    // Builds a scene of its own for each run, so that both start from the same state.
    auto record = [](float timeScale) {
        AudioScene scene(AudioOptions::Output::Loopback);
        Time::set_timeScale(timeScale);
        auto clip = AudioTest::Sine(0.4f, 330.0f);
        auto* s = scene.Source(clip, {2, 0, 1}, 0.8f);
        // At pitch 1.25 the 0.4 second clip lasts 0.32 seconds, and with the delay it ends 0.42
        // seconds after PlayDelayed.
        s->set_pitch(1.25f);
        s->PlayDelayed(0.1f);
        std::vector<float> all;
        for (int i = 0; i < 40; ++i) {
            // Moves a fixed 0.1 per frame, from x = 2 to about -2, so the path does not depend on
            // the time scale and the sound crosses from right to left.
            s->transform()->set_position(s->transform()->position() + Vector3(-0.1f, 0, 0));
            scene.Step();
            auto part = scene.Record(800);
            all.insert(all.end(), part.begin(), part.end());
        }
        // With time scale 0, too, the delay and the clip must have run out by now.
        EXPECT_FALSE(s->isPlaying());
        // The time scale is static; later tests expect 1.
        Time::set_timeScale(1);
        return all;
    };
    auto normal = record(1);
    auto frozen = record(0);
    // Equal sizes also keep the index below within both recordings.
    ASSERT_EQ(normal.size(), frozen.size());
    double energy = 0, diff = 0;
    for (size_t i = 0; i < normal.size(); ++i) {
        energy += std::fabs(normal[i]);
        diff = std::max(diff, static_cast<double>(std::fabs(normal[i] - frozen[i])));
    }
    // Two silent recordings would match as well, so some sound must be present.
    EXPECT_GT(energy, 1.0);
    EXPECT_LT(diff, 1e-6);
}
