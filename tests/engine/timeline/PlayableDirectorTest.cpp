/*
 * Tests the director that plays a timeline asset: its clock, wrap modes, events and bindings, the
 * built-in activation and animation tracks, and the errors for broken data. A clip type registered
 * here writes its callbacks to a shared log, and most playback tests compare that log with the
 * expected sequence. Frames last 1/64 s, a binary fraction, so times can be compared exactly. The
 * first update after Play evaluates the time Play left, which is why many tests take one step
 * before they start to count seconds.
 */
#include <gtest/gtest.h>

#include "TimelineTestUtil.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/timeline/TrackRegistry.h"

using namespace Engine;
using namespace TimelineTest;

namespace {

// Lives as long as the process and is shared by the tests, so one that reads it has to clear it
// first.
std::vector<std::string>& ClipLog() {
    static std::vector<std::string> log;
    return log;
}

// What the latest processed frame received. The time of -1 lies outside a clip's range, so it
// shows that no frame was processed yet.
struct FrameSeen {
    std::string bound;
    double time = -1;
};
FrameSeen& LastFrame() {
    static FrameSeen seen;
    return seen;
}

// Records its callbacks; `label` is authored, `frames` is per playback.
class CountingClip : public PlayableBehaviour {
public:
    std::string label = "c";
    int frames = 0;
    void Fields(FieldVisitor& f) override { f("label", label); }
    void OnGraphStart(const PlayableInfo&) override { ClipLog().push_back(label + ":start"); }
    void OnGraphStop(const PlayableInfo&) override { ClipLog().push_back(label + ":stop " + std::to_string(frames)); }
    void OnBehaviourPlay(const PlayableInfo&) override {
        ClipLog().push_back(label + ":play");
        label += "*";  // a copy of its own: the next playback starts from the authored label again
    }
    void OnBehaviourPause(const PlayableInfo&) override { ClipLog().push_back(label + ":pause"); }
    void ProcessFrame(const PlayableInfo& info, Object* playerData) override {
        // Counted on the playing copy and written out on stop, so the log tells how many frames
        // fell inside the clip.
        ++frames;
        LastFrame() = {playerData ? playerData->name() : "", info.time};
    }
};
// Makes the type known by this name, so that JSON can create it and set its label through Fields.
ENGINE_PLAYABLE(CountingClip, "Tests.Counting");
// The clips in the JSON below name no type, so they rely on the default clip type given here. The
// binding type is what makes a bound component arrive as its GameObject.
ENGINE_TIMELINE_TRACK("Tests.CountingTrack", {{"Tests.Counting"}, "Tests.Counting", "Engine.GameObject"});

// With frames at multiples of 1/64 s, the clip covers frames 16 to 47: the start belongs to it,
// the end at 0.75 s does not.
const char* kOneClip = R"({ "duration": 1, "tracks": [
  { "name": "Counter", "type": "Tests.CountingTrack",
    "clips": [ { "start": 0.25, "duration": 0.5, "fields": { "label": "a" } } ] } ] })";

class Director : public TimelineFixture {};

TEST_F(Director, CustomClipPlaysOnceProcessesEachFrameAndStopsByItselfAtTheEnd) {
    ClipLog().clear();
    PlayableDirector* d = MakeDirector(kOneClip);
    GameObject* counter = GameObject::Create("Bot");
    d->SetGenericBinding("Counter", counter);
    int stoppedCount = 0;
    d->stopped.Add([&](PlayableDirector* who) {
        EXPECT_EQ(who, d);
        // The playback must be gone before the event is raised, so that a handler can start a new
        // one.
        EXPECT_FALSE(who->hasPlayback());
        ++stoppedCount;
    });
    d->Play();
    // The graph starts inside Play itself; the clip is entered only once the time reaches it.
    EXPECT_EQ(ClipLog(), std::vector<std::string>{"a:start"});
    EXPECT_EQ(d->state(), PlayState::Playing);

    StepSeconds(0.5f);
    EXPECT_DOUBLE_EQ(d->time(), 0.5 - kFrame) << "the first update evaluates where Play left it";
    EXPECT_EQ(ClipLog(), (std::vector<std::string>{"a:start", "a:play"}));

    StepSeconds(0.5f);
    // 64 updates have run, but the first one evaluated 0, so the time is 63/64 s. One more step
    // reaches the end.
    EXPECT_EQ(stoppedCount, 0);
    Step();
    EXPECT_EQ(stoppedCount, 1);
    EXPECT_EQ(d->state(), PlayState::Paused);
    EXPECT_DOUBLE_EQ(d->time(), 0);
    // 0.25 s to 0.75 s at 64 frames a second: 32 frames inside the clip.
    EXPECT_EQ(ClipLog(), (std::vector<std::string>{"a:start", "a:play", "a*:pause", "a*:stop 32"}));
    // Further frames must not raise the event again.
    Step(10);
    EXPECT_EQ(stoppedCount, 1);
}

TEST_F(Director, EachPlaybackWorksOnFreshCopiesOfTheTemplates) {
    ClipLog().clear();
    PlayableDirector* d = MakeDirector(kOneClip);
    d->Play();
    // Longer than the asset's 1 s, so the playback ends by itself before the next Play.
    StepSeconds(1.25f);
    d->Play();
    StepSeconds(1.25f);
    EXPECT_EQ(ClipLog(), (std::vector<std::string>{"a:start", "a:play", "a*:pause", "a*:stop 32", "a:start", "a:play",
                                                    "a*:pause", "a*:stop 32"}));
    // The authored clip in the asset. The playbacks added a star to the label and counted frames
    // on their copies, so here both must be unchanged.
    auto* tmpl = dynamic_cast<CountingClip*>(d->playableAsset()->tracks[0].clips[0].behaviour.get());
    ASSERT_TRUE(tmpl);
    EXPECT_EQ(tmpl->label, "a");
    EXPECT_EQ(tmpl->frames, 0);
}

TEST_F(Director, ProcessFrameGetsTheBoundObjectAndTheClipTime) {
    PlayableDirector* d = MakeDirector(kOneClip);
    // The track wants a GameObject: a component binding hands over its object.
    d->SetGenericBinding("Counter", GameObject::Create("Bot")->transform());
    d->Play();
    Step();
    // The step before evaluated 0, so the director is now at exactly 0.5 s. The clip began at 0.25
    // s, which makes its own time 0.25.
    StepSeconds(0.5f);
    EXPECT_EQ(LastFrame().bound, "Bot");
    EXPECT_DOUBLE_EQ(LastFrame().time, 0.25);
}

TEST_F(Director, AClipPassedOverWithinOneFrameStillPlaysOnce) {
    ClipLog().clear();
    PlayableDirector* d = MakeDirector(R"({ "duration": 1, "tracks": [
      { "name": "T", "type": "Tests.CountingTrack",
        "clips": [ { "start": 0.3, "duration": 0.01, "fields": { "label": "blip" } } ] } ] })");
    d->Play();
    Step(3, 0.25f);  // 0, 0.25, 0.5: the clip lies between two frames
    // No stop entry, because the asset lasts 1 s and the playback is still running at 0.5 s.
    EXPECT_EQ(ClipLog(), (std::vector<std::string>{"blip:start", "blip:play", "blip*:pause"}));
}

TEST_F(Director, PauseAndResumeLeaveAndReenterTheClip) {
    ClipLog().clear();
    PlayableDirector* d = MakeDirector(kOneClip);
    int played = 0, paused = 0;
    d->played.Add([&](PlayableDirector*) { ++played; });
    d->paused.Add([&](PlayableDirector*) { ++paused; });
    d->Play();
    StepSeconds(0.5f);
    // The time is 31/64 s here, inside the clip, so pausing the director also pauses the clip.
    d->Pause();
    double t = d->time();
    StepSeconds(0.25f);
    EXPECT_DOUBLE_EQ(d->time(), t);
    d->Resume();
    Step();
    // The star before the second play shows that resuming goes on with the same copy. There is no
    // second start either, as the playback itself never ended.
    EXPECT_EQ(ClipLog(), (std::vector<std::string>{"a:start", "a:play", "a*:pause", "a*:play"}));
    // Once for Play and once for Resume.
    EXPECT_EQ(played, 2);
    EXPECT_EQ(paused, 1);
}

TEST_F(Director, StopRaisesStoppedAndPausesTheActiveClip) {
    ClipLog().clear();
    PlayableDirector* d = MakeDirector(kOneClip);
    int stopped = 0;
    d->stopped.Add([&](PlayableDirector*) { ++stopped; });
    d->Play();
    StepSeconds(0.5f);
    d->Stop();
    EXPECT_EQ(stopped, 1);
    // 32 updates cover frames 0 to 31, and the clip starts at frame 16, so it processed 16 of
    // them.
    EXPECT_EQ(ClipLog().back(), "a*:stop 16");
    d->Stop();
    EXPECT_EQ(stopped, 1) << "nothing to stop";
}

TEST_F(Director, StoppedHandlerMayPlayAgain) {
    PlayableDirector* d = MakeDirector(kOneClip);
    int stopped = 0;
    d->stopped.Add([&](PlayableDirector* who) {
        // Plays again only the first time; without this condition the director would restart at
        // every end.
        if (++stopped == 1) who->Play();
    });
    d->Play();
    // The first playback ends at 1 s, and the one started by the handler is then still in its
    // first quarter. The same wait again takes that one past its end too.
    StepSeconds(1.25f);
    EXPECT_TRUE(d->hasPlayback());
    StepSeconds(1.25f);
    EXPECT_EQ(stopped, 2);
    EXPECT_FALSE(d->hasPlayback());
}

struct WrapCase {
    const char* name;
    DirectorWrapMode wrap;
    bool playing;
    double time;   // after 1.75 s
    int plays;     // OnBehaviourPlay of the clip
};

class DirectorWrap : public TimelineFixture, public ::testing::WithParamInterface<WrapCase> {};

// The step evaluates 0, then 1.75 s pass on an asset of 1 s. None has stopped and gone back to 0,
// Hold stays at 1 and counts as playing, and Loop is at 1.75 - 1 = 0.75, having entered the clip
// once in each round.
TEST_P(DirectorWrap, AtTheEnd) {
    ClipLog().clear();
    PlayableDirector* d = MakeDirector(kOneClip, GetParam().wrap);
    d->Play();
    Step();
    StepSeconds(1.75f);
    EXPECT_EQ(d->state() == PlayState::Playing, GetParam().playing);
    EXPECT_DOUBLE_EQ(d->time(), GetParam().time);
    int plays = 0;
    // Looks for the callback's name only, because the label gains a star after the first play.
    for (auto& e : ClipLog()) plays += e.find(":play") != std::string::npos;
    EXPECT_EQ(plays, GetParam().plays);
}

INSTANTIATE_TEST_SUITE_P(Modes, DirectorWrap,
                         ::testing::Values(WrapCase{"None", DirectorWrapMode::None, false, 0, 1},
                                           WrapCase{"Hold", DirectorWrapMode::Hold, true, 1, 1},
                                           WrapCase{"Loop", DirectorWrapMode::Loop, true, 0.75, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ClockCase {
    const char* name;
    DirectorUpdateMode mode;
    float timeScale;
    double expected;  // time after 0.5 s of frames
};

class DirectorClock : public TimelineFixture, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(DirectorClock, RunsOnItsClock) {
    PlayableDirector* d = MakeDirector(kOneClip);
    d->set_timeUpdateMode(GetParam().mode);
    d->Play();
    // Uses up the update that evaluates the starting time, so the 0.5 s below count in full.
    Step();
    // Set after that step and put back before the check, since the scale is global and not part of
    // the director.
    Time::set_timeScale(GetParam().timeScale);
    StepSeconds(0.5f);
    Time::set_timeScale(1);
    EXPECT_DOUBLE_EQ(d->time(), GetParam().expected);
}

// Half speed turns 0.5 s into 0.25 s, and a scale of 0 stops game time but not unscaled time. In
// manual mode, frames do not move the time at all.
INSTANTIATE_TEST_SUITE_P(Clocks, DirectorClock,
                         ::testing::Values(ClockCase{"GameTime", DirectorUpdateMode::GameTime, 1, 0.5},
                                           ClockCase{"GameTimeFrozen", DirectorUpdateMode::GameTime, 0, 0},
                                           ClockCase{"GameTimeHalf", DirectorUpdateMode::GameTime, 0.5f, 0.25},
                                           ClockCase{"Unscaled", DirectorUpdateMode::UnscaledGameTime, 0, 0.5},
                                           ClockCase{"Manual", DirectorUpdateMode::Manual, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Director, SetTimeAndEvaluateJumpWithoutReplayingWhatLiesBetween) {
    ClipLog().clear();
    PlayableDirector* d = MakeDirector(kOneClip);
    d->set_timeUpdateMode(DirectorUpdateMode::Manual);
    // No Play comes first: Evaluate builds the playback itself, hence the start entry. Time that
    // runs forward does play a clip it passes over, but a jump does not.
    d->set_time(0.9);
    d->Evaluate();
    EXPECT_EQ(ClipLog(), std::vector<std::string>{"a:start"}) << "the clip lies behind the playhead";
    // Jumping back into the clip enters it as usual.
    d->set_time(0.5);
    d->Evaluate();
    EXPECT_EQ(ClipLog(), (std::vector<std::string>{"a:start", "a:play"}));
}

// ---------------------------------------------------------------- built-in tracks

struct PostCase {
    const char* name;
    const char* post;
    bool startActive;
    bool after;
};

class ActivationTrack : public TimelineFixture, public ::testing::WithParamInterface<PostCase> {};

// The clip runs from 0.25 s to 0.5 s. The steps look at 0 s, at its start, at its end, where the
// object is hidden again, and at 1 s, where the asset is over and the post-playback state applies.
TEST_P(ActivationTrack, ShowsItsObjectWhileAClipPlays) {
    PlayableDirector* d = MakeDirector(std::string(R"({ "duration": 1, "tracks": [
      { "name": "Props", "type": "Activation", "postPlaybackState": ")") +
                                       GetParam().post + R"(", "clips": [ { "start": 0.25, "duration": 0.25 } ] } ] })");
    // The name of the object plays no part in the binding; the track is found by its own name.
    GameObject* props = GameObject::Create("Props");
    props->SetActive(GetParam().startActive);
    d->SetGenericBinding("Props", props);
    d->Play();
    Step();
    EXPECT_FALSE(props->activeSelf()) << "outside its clips";
    StepSeconds(0.25f);
    EXPECT_TRUE(props->activeSelf());
    StepSeconds(0.25f);
    EXPECT_FALSE(props->activeSelf());
    StepSeconds(0.5f);
    EXPECT_FALSE(d->hasPlayback());
    EXPECT_EQ(props->activeSelf(), GetParam().after);
}

// The starting state is chosen to tell the modes apart. LeaveAsIs starts active but ends inactive,
// since the object was last hidden by the track, while Revert from the same start ends active.
// Active starts inactive, so the mode itself must have shown the object.
INSTANTIATE_TEST_SUITE_P(PostPlayback, ActivationTrack,
                         ::testing::Values(PostCase{"LeaveAsIs", "LeaveAsIs", true, false},
                                           PostCase{"Active", "Active", false, true},
                                           PostCase{"Inactive", "Inactive", true, false},
                                           PostCase{"RevertToActive", "Revert", true, true},
                                           PostCase{"RevertToInactive", "Revert", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Idle comes first and ClimbUp has no transition to it, so the animator enters ClimbUp only when
// the track asks for it.
const char* kController = R"({ "layers": [ { "stateMachine": { "states": [
  {"name": "Idle", "loop": true}, {"name": "ClimbUp", "length": 2} ] } } ] })";

// Runs the test with both orders of adding the two modules, as the result must not depend on which
// was added first.
class AnimationTrackOrder : public TimelineFixture, public ::testing::WithParamInterface<bool> {
protected:
    AnimationTrackOrder() : TimelineFixture(GetParam()) {}
};

TEST_P(AnimationTrackOrder, PlaysAnAnimatorStateSeenInTheSameFrame) {
    GameObject* player = GameObject::Create("Player");
    auto* animator = player->AddComponent<Animator>();
    std::string error;
    animator->set_runtimeAnimatorController(AnimatorController::FromJson(kController, "player", &error));
    PlayableDirector* d = MakeDirector(R"({ "duration": 2, "tracks": [
      { "name": "Player", "type": "Animation", "clips": [ { "start": 0.5, "duration": 1, "fields": { "state": "ClimbUp" } } ] } ] })");
    d->SetGenericBinding("Player", animator);
    d->Play();
    auto* hooks = GameObject::Create("Hooks")->AddComponent<Hooks>();
    float firstTime = -1;
    hooks->onLate = [&] {
        // Late update comes after the frame's other updates, so it sees what the animator has
        // settled on. Only the first match is kept.
        if (firstTime < 0 && animator->GetCurrentAnimatorStateInfo(0).IsName("ClimbUp"))
            firstTime = static_cast<float>(d->time());
    };
    // The clip starts in the frame at 0.5 s. An animator that took the state one frame late would
    // give 0.515625.
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(firstTime, 0.5f) << "the animator took the state in the frame the clip started";
}

INSTANTIATE_TEST_SUITE_P(ModuleOrder, AnimationTrackOrder, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "TimelineAddedFirst" : "AnimationAddedFirst"; });

TEST_F(Director, AnimationClipKeysThePoseOfTheBoundObject) {
    GameObject* lift = GameObject::Create("Lift");
    GameObject* cage = GameObject::Create("Cage");
    cage->transform()->SetParent(lift->transform(), false);
    PlayableDirector* d = MakeDirector(R"({ "duration": 2, "tracks": [
      { "name": "Lift", "type": "Animation", "clips": [ { "start": 0, "duration": 1, "fields": { "clip": { "curves": [
        { "path": "Cage", "property": "localPosition.y", "curve": [[0, 0, 4, 4], [1, 4, 4, 4]] } ] } } } ] } ] })");
    d->SetGenericBinding("Lift", lift);
    d->Play();
    Step();
    StepSeconds(0.5f);
    // The path leads from the bound lift to its child. The curve goes from 0 to 4 in one second
    // with slope 4 at both keys, which is a straight line, so at 0.5 s the height is 2.
    EXPECT_NEAR(cage->transform()->localPosition().y, 2, 1e-4);
}

// ---------------------------------------------------------------- authored data

struct BadCase {
    const char* name;
    const char* json;
    const char* fragment;
};

// Needs no running engine, only the parser and the registered track and clip types.
class TimelineLoad : public ::testing::TestWithParam<BadCase> {};

TEST_P(TimelineLoad, RefusesBrokenDataWithAClearReason) {
    std::string error;
    EXPECT_FALSE(TimelineAsset::FromJson(GetParam().json, "bad.timeline", &error));
    EXPECT_NE(error.find(GetParam().fragment), std::string::npos) << error;
    // The message must also name the source, so that an author knows which asset to open.
    EXPECT_NE(error.find("bad.timeline"), std::string::npos) << error;
}

// The second case uses a clip type that exists but that the activation track does not accept. The
// third misspells a field, which must be refused rather than ignored.
INSTANTIATE_TEST_SUITE_P(
    Errors, TimelineLoad,
    ::testing::Values(
        BadCase{"UnknownTrackType", R"({"tracks":[{"name":"x","type":"Nope"}]})", "unknown track type 'Nope'"},
        BadCase{"ClipNotCarriedByTrack",
                R"({"tracks":[{"name":"x","type":"Activation","clips":[{"start":0,"duration":1,"type":"Tests.Counting"}]}]})",
                "does not carry"},
        BadCase{"UnknownClipField",
                R"({"tracks":[{"name":"x","type":"Tests.CountingTrack","clips":[{"duration":1,"fields":{"lable":"a"}}]}]})",
                "lable"},
        BadCase{"NegativeStart", R"({"tracks":[{"name":"x","type":"Activation","clips":[{"start":-1,"duration":1}]}]})",
                "not negative"},
        BadCase{"UnknownPostPlayback", R"({"tracks":[{"name":"x","type":"Activation","postPlaybackState":"Gone"}]})",
                "Gone"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Director, DurationDefaultsToTheLastClipsEnd) {
    // The clips end at 1 + 2 = 3 and 0.5 + 1 = 1.5. The one listed last ends first, so the
    // duration has to be the latest end and not that of the last entry.
    auto t = Load(R"({"tracks":[{"name":"x","type":"Activation","clips":[{"start":1,"duration":2},{"start":0.5,"duration":1}]}]})");
    EXPECT_DOUBLE_EQ(t->duration(), 3);
}

TEST_F(Director, InstantiateKeepsBindingsInsideTheCopy) {
    GameObject* root = GameObject::Create("Film");
    GameObject* prop = GameObject::Create("Prop");
    prop->transform()->SetParent(root->transform(), false);
    auto* d = root->AddComponent<PlayableDirector>();
    d->SetGenericBinding("Props", prop);
    GameObject* copy = Instantiate(root);
    auto* dc = copy->GetComponent<PlayableDirector>();
    ASSERT_TRUE(dc);
    // The binding pointed at a child of the original, so the copy must point at its own child.
    // Otherwise playing the copy would move the original's prop.
    EXPECT_EQ(dc->GetGenericBinding("Props"), copy->transform()->Find("Prop")->gameObject());
}

TEST_F(Director, PlayWithoutAnAssetIsLogged) {
    auto* d = GameObject::Create("Director")->AddComponent<PlayableDirector>();
    // Clears earlier messages, so the count below covers only the call to Play.
    Debug::Clear();
    d->Play();
    EXPECT_EQ(Debug::ErrorCount(), 1);
    EXPECT_FALSE(d->hasPlayback());
}

}  // namespace
