/*
 * Checks how a JSON mixer description becomes a tree of groups, and how groups and sources are
 * then reached and used. The plain tests parse one shared text in memory and query the result by
 * name, path and exposed parameter; a table of broken texts covers the refusals. The fixture tests
 * write the same text to a temporary folder and load it through Resources. Errors are counted in
 * the global Debug log, so it has to be cleared before each count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "AudioTestUtil.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioWorld.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

using namespace Engine;

namespace {

// Menu appears under both Music and Effects so that a bare name can be ambiguous. The parameters
// name their groups in both accepted ways, by bare name and by full path.
const char* kMixer = R"({
  "master": { "name": "Master", "volume": 0, "children": [
    { "name": "Music", "volume": -6, "children": [ { "name": "Chase", "volume": -6 }, { "name": "Menu" } ] },
    { "name": "Effects", "children": [ { "name": "Menu" } ] } ] },
  "exposedParameters": [
    { "name": "music_volume", "group": "Music" },
    { "name": "chase_volume", "group": "Master/Music/Chase" },
    { "name": "cinimatic_volume", "group": "Master/Effects" } ]
})";

// A gtest ASSERT cannot be used in a function that returns a value, so a failed parse returns null
// here and callers assert on the pointer before using it.
std::shared_ptr<AudioMixer> Parsed() {
    std::string error;
    auto m = AudioMixer::Parse(kMixer, "Main", error);
    EXPECT_TRUE(m) << error;
    return m;
}

std::vector<std::string> Paths(const std::vector<std::shared_ptr<AudioMixerGroup>>& groups) {
    std::vector<std::string> out;
    for (auto& g : groups) out.push_back(g->groupPath());
    return out;
}

}  // namespace

TEST(AudioMixer, BuildsTheGroupTree) {
    auto m = Parsed();
    ASSERT_TRUE(m);
    // Depth first: a parent comes before its children, and siblings keep the order of the JSON.
    EXPECT_EQ(Paths(m->groups()), (std::vector<std::string>{"Master", "Master/Music", "Master/Music/Chase",
                                                            "Master/Music/Menu", "Master/Effects",
                                                            "Master/Effects/Menu"}));
    auto chase = m->FindGroup("Chase");
    ASSERT_TRUE(chase);
    EXPECT_EQ(chase->name(), "Chase");
    EXPECT_EQ(chase->parent()->name(), "Music");
    EXPECT_EQ(chase->audioMixer(), m);
    EXPECT_EQ(m->master()->children().size(), 2u);
    EXPECT_FALSE(m->FindGroup("Menu")) << "two groups are named Menu";
    EXPECT_TRUE(m->FindGroup("Master/Effects/Menu"));
    EXPECT_FALSE(m->FindGroup("Nothing"));
}

TEST(AudioMixer, FindMatchingGroupsBySubPath) {
    auto m = Parsed();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->FindMatchingGroups("").size(), 6u);
    EXPECT_EQ(m->FindMatchingGroups("Master").size(), 6u);
    // The match runs on the path rather than the group's own name, so Chase and Menu come along
    // with Music.
    EXPECT_EQ(Paths(m->FindMatchingGroups("Music")),
              (std::vector<std::string>{"Master/Music", "Master/Music/Chase", "Master/Music/Menu"}));
    EXPECT_EQ(Paths(m->FindMatchingGroups("Menu")), (std::vector<std::string>{"Master/Music/Menu", "Master/Effects/Menu"}));
    EXPECT_TRUE(m->FindMatchingGroups("Drums").empty());
}

TEST(AudioMixer, ExposedParametersDriveGroupVolumes) {
    auto m = Parsed();
    ASSERT_TRUE(m);
    auto music = m->FindGroup("Music");
    auto chase = m->FindGroup("Chase");
    // Starts at a value the parameter does not have, so reading -6 proves that GetFloat wrote it.
    float db = 1;
    ASSERT_TRUE(m->GetFloat("music_volume", db));
    EXPECT_FLOAT_EQ(db, -6.0f) << "a parameter starts at its group's authored volume";
    // Gains multiply from the group up to the master.
    EXPECT_NEAR(chase->EffectiveGain(), std::pow(10.0f, -12.0f / 20.0f), 1e-6f);
    // Chase goes from -6 - 6 = -12 dB (gain 0.25) to 0 - 6 = -6 dB (gain 0.50), because its own
    // volume still counts.
    EXPECT_TRUE(m->SetFloat("music_volume", 0));
    EXPECT_NEAR(chase->EffectiveGain(), std::pow(10.0f, -6.0f / 20.0f), 1e-6f);
    EXPECT_NEAR(music->EffectiveGain(), 1.0f, 1e-6f);

    // Values are held to -80 to 20 dB, so -200 reads back as -80 and 35 as 20. Gain is 10^(dB/20):
    // 20 dB gives 10, while the floor is expected to be silence. The last row leaves the parameter
    // at 20, which the final check of the test relies on.
    struct Case {
        float set, read, gain;
    } cases[] = {{-6.0206f, -6.0206f, 0.5f}, {0, 0, 1}, {-80, -80, 0}, {-200, -80, 0}, {20, 20, 10}, {35, 20, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        EXPECT_TRUE(m->SetFloat("music_volume", c.set));
        ASSERT_TRUE(m->GetFloat("music_volume", db));
        EXPECT_FLOAT_EQ(db, c.read);
        EXPECT_NEAR(music->EffectiveGain(), c.gain, 1e-4f);
    }

    Debug::Clear();
    EXPECT_FALSE(m->SetFloat("nothing", 0));
    EXPECT_FALSE(m->GetFloat("nothing", db));
    EXPECT_EQ(Debug::ErrorCount(), 0) << "an unknown parameter is an answer, not an error";
    // Not-a-number compares false with both range limits, so it needs a refusal of its own: the
    // call returns false and logs one error.
    EXPECT_FALSE(m->SetFloat("music_volume", std::nanf("")));
    EXPECT_EQ(Debug::ErrorCount(), 1);
    ASSERT_TRUE(m->GetFloat("music_volume", db));
    EXPECT_FLOAT_EQ(db, 20.0f) << "a rejected value leaves the parameter alone";
}

TEST(AudioMixer, RejectsBadDescriptions) {
    // The reason is a part of the message to look for. An empty reason matches any text, so the
    // first two rows ask only for a null result and some message.
    struct Bad {
        const char* json;
        const char* reason;
    } cases[] = {
        {"{", ""},
        {"[]", ""},
        {"{}", "no master group"},
        {R"({"master": {"name": "Master", "children": [{"volume": 0}]}})", "a group has no name"},
        {R"({"master": {"name": "Master", "children": [{"name": "A"}, {"name": "A"}]}})", "appears twice"},
        {R"({"master": {"name": "Ma/ster"}})", "must not contain"},
        {R"({"master": {"name": "Master", "volume": "loud"}})", "volume"},
        {R"({"master": {"name": "Master"}, "exposedParameters": [{"name": "p", "group": "Music"}]})", "names no single group"},
        {R"({"master": {"name": "Master"}, "exposedParameters": [{"group": "Master"}]})", "has no name"},
        {R"({"master": {"name": "Master", "children": [{"name": "A"}]},
             "exposedParameters": [{"name": "p", "group": "A"}, {"name": "p", "group": "Master"}]})",
         "declared twice"},
        {R"({"master": {"name": "Master"},
             "exposedParameters": [{"name": "p", "group": "Master"}, {"name": "q", "group": "Master"}]})",
         "exposed twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        EXPECT_FALSE(AudioMixer::Parse(c.json, "Bad", error));
        EXPECT_FALSE(error.empty());
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

class AudioMixerResources : public ::testing::Test {
protected:
    void SetUp() override {
        AudioTest::WriteFile(assets.path() / "mixers/Main.json",
                             std::vector<uint8_t>(kMixer, kMixer + std::strlen(kMixer)));
        AudioTest::WriteFile(assets.path() / "sounds/tone.wav",
                             AudioTest::Wav(1, 1, 8000, 16, AudioTest::Pcm16({0, 100, 200})));
        RuntimeOptions ro;
        ro.assetsRoot = assets.path().string();
        rt = std::make_unique<Runtime>(ro);
        AudioOptions ao;
        ao.output = AudioOptions::Output::Silent;
        rt->AddModule(std::make_unique<AudioWorld>(ao));
        Debug::Clear();
    }
    // Members are destroyed in reverse order, so the runtime goes before the temporary folder it
    // loads from.
    AudioTest::TempDir assets;
    std::unique_ptr<Runtime> rt;
};

TEST_F(AudioMixerResources, GroupsLoadByMixerPathAndGroup) {
    auto mixer = Resources::Load<AudioMixer>("mixers/Main");
    ASSERT_TRUE(mixer);
    EXPECT_EQ(mixer, Resources::Load<AudioMixer>("mixers/Main.json"));
    auto chase = Resources::Load<AudioMixerGroup>("mixers/Main.json#Master/Music/Chase");
    ASSERT_TRUE(chase);
    EXPECT_EQ(chase, mixer->FindGroup("Chase"));
    EXPECT_EQ(chase->name(), "Chase");
    EXPECT_EQ(Resources::Load<AudioMixerGroup>("mixers/Main.json#Chase"), chase);
    EXPECT_EQ(mixer->FindGroup("Music")->path(), "mixers/Main.json#Master/Music");
    EXPECT_EQ(Debug::ErrorCount(), 0);

    // In turn: a name two groups share, an empty group, a mixer that is not there, and a path
    // without a #. The log is cleared each round because each failure must add exactly one error.
    for (const char* bad : {"mixers/Main.json#Menu", "mixers/Main.json#", "mixers/None.json#Music", "Music"}) {
        SCOPED_TRACE(bad);
        Debug::Clear();
        EXPECT_FALSE(Resources::Load<AudioMixerGroup>(bad));
        EXPECT_EQ(Debug::ErrorCount(), 1);
    }
}

TEST_F(AudioMixerResources, SourceFieldsSurviveACopy) {
    auto* go = GameObject::Create("Speaker");
    // Adding the component to an inactive object keeps it from waking while its fields are being
    // set.
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    // Each value set here differs from the component's default, so a field the copy missed would
    // show up as a failed check.
    s->set_clip(Resources::Load<AudioClip>("sounds/tone.wav"));
    s->set_outputAudioMixerGroup(Resources::Load<AudioMixerGroup>("mixers/Main.json#Master/Music/Chase"));
    s->set_volume(0.25f);
    s->set_pitch(1.5f);
    s->set_loop(true);
    s->set_mute(true);
    s->set_spatialBlend(0.75f);
    s->set_dopplerLevel(0);
    s->set_rolloffMode(AudioRolloffMode::Linear);
    s->set_minDistance(2);
    s->set_maxDistance(12);
    s->set_priority(7);
    s->set_playOnAwake(false);
    auto* copy = Instantiate(go)->GetComponent<AudioSource>();
    ASSERT_TRUE(copy);
    // Clip and group are compared as pointers: the copy shares them instead of duplicating them.
    EXPECT_EQ(copy->clip(), s->clip());
    EXPECT_EQ(copy->outputAudioMixerGroup(), s->outputAudioMixerGroup());
    EXPECT_FLOAT_EQ(copy->volume(), 0.25f);
    EXPECT_FLOAT_EQ(copy->pitch(), 1.5f);
    EXPECT_TRUE(copy->loop());
    EXPECT_TRUE(copy->mute());
    EXPECT_FLOAT_EQ(copy->spatialBlend(), 0.75f);
    EXPECT_FLOAT_EQ(copy->dopplerLevel(), 0.0f);
    EXPECT_EQ(copy->rolloffMode(), AudioRolloffMode::Linear);
    EXPECT_FLOAT_EQ(copy->minDistance(), 2.0f);
    EXPECT_FLOAT_EQ(copy->maxDistance(), 12.0f);
    EXPECT_EQ(copy->priority(), 7);
    EXPECT_FALSE(copy->playOnAwake());
    EXPECT_FALSE(copy->isPlaying());

    // An active copy of a source that plays on awake starts as it wakes.
    s->set_playOnAwake(true);
    go->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    // No frame is stepped, so the start has to happen inside Instantiate.
    auto* awake = Instantiate(go)->GetComponent<AudioSource>();
    EXPECT_TRUE(awake->isPlaying());
    EXPECT_EQ(Debug::ErrorCount(), 0);
}
