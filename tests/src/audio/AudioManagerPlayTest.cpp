// Playing through the audio manager: what a play answers and refuses, the repeat rules, the
// pool, timed stops and fades.
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "engine/core/Time.h"

using namespace AudioTests;

namespace {

// Every test starts with a manager whose Start has run. The tests mostly use the static calls,
// which reach it through AudioManager::instance.
class AudioManagerPlay : public AudioFixture {
protected:
    void SetUp() override { manager = StartedManager(); }
    AudioManager* manager = nullptr;
};

}  // namespace

TEST_F(AudioManagerPlay, APlayAnswersAPooledItemSetUpForTheSound) {
    std::vector<AudioSourceItem*> heard;
    // The handler is kept in a variable so that the same object can be unsubscribed. OnPlay is
    // static and the handler refers to a local list, so it must not stay subscribed after the
    // test.
    auto onPlay = AudioManager::PlayEventHandler([&](AudioSourceItem* i) { heard.push_back(i); });
    AudioManager::OnPlay.Subscribe(onPlay);

    PlaySettings s = Sound("door_open");
    // Together with the entry's 80 percent this gives 0.4 on the source.
    s.relVolume = 0.5f;
    s.relPitch = 1.5f;
    s.DDDLevel = 1;
    AudioSourceItem* item = AudioManager::Play(s);
    AudioManager::OnPlay.UnSubscribe(onPlay);

    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->gameObject()->name(), "sound#0");
    EXPECT_EQ(item->transform()->parent(), manager->transform());
    // Raised exactly once, with the very item that Play returned.
    EXPECT_EQ(heard, std::vector<AudioSourceItem*>{item});
    EXPECT_TRUE(item->IsPlaying());
    EXPECT_EQ(item->Id(), "door_open");
    Engine::AudioSource* src = item->source();
    EXPECT_FLOAT_EQ(src->volume(), 0.8f * 0.5f) << "entry volume 80 % times the caller's";
    EXPECT_FLOAT_EQ(src->pitch(), 1.5f);
    EXPECT_FLOAT_EQ(src->spatialBlend(), 1);
    EXPECT_FLOAT_EQ(src->dopplerLevel(), 0);
    EXPECT_EQ(src->rolloffMode(), Engine::AudioRolloffMode::Linear);
    EXPECT_FLOAT_EQ(src->minDistance(), 1);
    EXPECT_FLOAT_EQ(src->maxDistance(), 5);
    EXPECT_FALSE(src->playOnAwake());

    // The distances change from 1 and 5 to 1000 for both ends.
    s.dontUseBasicRolloff = true;
    AudioSourceItem* far = AudioManager::Play(s);
    ASSERT_NE(far, nullptr);
    EXPECT_FLOAT_EQ(far->source()->minDistance(), 1000);
    EXPECT_FLOAT_EQ(far->source()->maxDistance(), 1000);
}

TEST_F(AudioManagerPlay, ASoundFollowsItsInitiator) {
    auto* door = Engine::GameObject::Create("Door");
    // Placed away from the origin, so an item left at the manager's position would be noticed.
    door->transform()->set_position({3, 0, 2});
    PlaySettings s = Sound("door_open");
    s.initiator = door->transform();
    AudioSourceItem* item = AudioManager::Play(s);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->transform()->parent(), door->transform());
    EXPECT_EQ(item->transform()->position(), Engine::Vector3(3, 0, 2));
}

TEST_F(AudioManagerPlay, RefusalsAnswerNothing) {
    // Each row breaks one condition and leaves the others valid, so a refusal has a single cause.
    struct Case {
        const char* name;
        std::string id;
        SoundCategory category;
        bool soundOn;
    } cases[] = {
        {"id not configured", "nothing", SoundCategory::Interactive, true},
        {"id of another category", "UI_ChangeTab", SoundCategory::Interactive, true},
        {"category outside the eight", "door", static_cast<SoundCategory>(9), true},
        {"sound switch off", "door", SoundCategory::Interactive, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The switch is static, so each row sets it rather than inheriting the previous row's
        // value.
        AudioManager::set_IsSoundOn(c.soundOn);
        EXPECT_EQ(AudioManager::Play(PlaySettings(c.id, c.category)), nullptr);
        // The overload that plays on a supplied source must refuse in the same cases, and it is
        // checked by the source staying silent.
        Engine::AudioSource* given = Engine::GameObject::Create("Given")->AddComponent<Engine::AudioSource>();
        AudioManager::Play(PlaySettings(c.id, c.category), given);
        EXPECT_FALSE(given->isPlaying());
    }
    // The last row left the switch off. With it back on, the play that succeeds brings the pool to
    // one item, so none of the refused plays added to it.
    AudioManager::set_IsSoundOn(true);
    EXPECT_NE(AudioManager::Play(Sound("door")), nullptr);
    EXPECT_TRUE(manager->Pool().size() == 1u) << "refused plays took no item";
}

TEST_F(AudioManagerPlay, WithoutAManagerNothingPlaysOrAnswers) {
    // Destroyed immediately, so the static instance is already cleared when the next line looks at
    // it. From then on lookups answer null or -1, and the stop calls must simply return.
    Engine::Object::DestroyImmediate(manager->gameObject());
    EXPECT_EQ(AudioManager::instance.get(), nullptr);
    EXPECT_EQ(AudioManager::Play(Sound("door")), nullptr);
    EXPECT_EQ(AudioManager::SoundsConf(), nullptr);
    EXPECT_EQ(AudioManager::GetAudioClip("door", SoundCategory::Interactive), nullptr);
    EXPECT_FLOAT_EQ(AudioManager::GetAudioLength("door", SoundCategory::Interactive), -1);
    AudioManager::Stop(StopSettings("door"));
    AudioManager::StopAll();
}

TEST_F(AudioManagerPlay, LengthAndClipLookups) {
    EXPECT_NEAR(AudioManager::GetAudioLength("click", SoundCategory::Interactive), 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(AudioManager::GetAudioLength("silent", SoundCategory::Interactive), -1) << "an entry without clips";
    // The id exists, but in another category. A lookup stays within the category it is given and
    // answers -1, the same value as for an entry without clips.
    EXPECT_FLOAT_EQ(AudioManager::GetAudioLength("click", SoundCategory::Menu), -1);
    EXPECT_EQ(AudioManager::GetAudioClip("click", SoundCategory::Interactive), config->interactiveSounds[4].clips[0]);
    EXPECT_EQ(AudioManager::GetAudioClip("silent", SoundCategory::Interactive), nullptr);
    EXPECT_EQ(AudioManager::SoundsConf(), config.get());

    AudioSourceItem* item = AudioManager::Play(Sound("silent"));
    ASSERT_NE(item, nullptr) << "an entry without clips still takes an item";
    // Having nothing to play, the item counts as idle straight away.
    EXPECT_FALSE(item->IsPlaying());
}

// Ids belong together when the part before the underscore matches, as in door_open and door_close.
// An id without an underscore matches only itself, so door and door_1 do not block each other.
TEST_F(AudioManagerPlay, SameFamilyRule) {
    struct Case {
        const char* playing;
        const char* next;
        bool refused;
    } cases[] = {
        {"door_open", "door_close", true},  {"door_close", "door_open", true}, {"door_open", "door_open", true},
        {"door", "door", true},             {"door_1", "door", false},         {"door", "door_1", false},
        {"door_open", "click", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.playing) + " playing, then " + c.next);
        ASSERT_NE(AudioManager::Play(Sound(c.playing)), nullptr);
        PlaySettings next = Sound(c.next);
        // Only the newcomer asks for the rule. The sound already playing was started without it.
        next.synchSame = true;
        EXPECT_EQ(AudioManager::Play(next) == nullptr, c.refused);
        AudioManager::StopAll();
        // StopAll fades over 0.4 s and a fading item still counts as playing, so the wait must be
        // longer than that or it would affect the next row.
        h.StepSeconds(0.5f);
    }
    EXPECT_TRUE(AudioManager::IsSameFamily("a_b", "a_c"));
    EXPECT_FALSE(AudioManager::IsSameFamily("a_b", "b_b"));
    EXPECT_FALSE(AudioManager::IsSameFamily("", "_"));
}

TEST_F(AudioManagerPlay, SameFamilyRuleIgnoresStoppedItems) {
    ASSERT_NE(AudioManager::Play(Sound("door_open")), nullptr);
    // A stop without a fade time takes effect at once, so no frame is needed before the next play.
    AudioManager::Stop(StopSettings("door_open"));
    PlaySettings next = Sound("door_close");
    next.synchSame = true;
    EXPECT_NE(AudioManager::Play(next), nullptr);
}

TEST_F(AudioManagerPlay, IntervalRuleRefusesTheSameIdEarlyInItsClip) {
    PlaySettings s = Sound("door");
    // The position within the clip is compared with this limit: 0.06 s after three frames is
    // refused, and 0.16 s after eight is accepted.
    s.intervalSame = 0.15f;
    ASSERT_NE(AudioManager::Play(s), nullptr);
    h.Step(3);  // 0.06 s in
    EXPECT_EQ(AudioManager::Play(s), nullptr);
    PlaySettings other = Sound("door_1");
    other.intervalSame = 0.15f;
    EXPECT_NE(AudioManager::Play(other), nullptr) << "another id of the family is not refused by the interval";
    h.Step(5);  // 0.16 s in
    EXPECT_NE(AudioManager::Play(s), nullptr);
}

TEST_F(AudioManagerPlay, ThePoolReusesFreeItemsLastToFirst) {
    AudioSourceItem* a = AudioManager::Play(Sound("door"));
    AudioSourceItem* b = AudioManager::Play(Sound("door_1"));
    AudioSourceItem* c = AudioManager::Play(Sound("alarm"));
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(b->gameObject()->name(), "sound#1");
    EXPECT_EQ(c->gameObject()->name(), "sound#2");

    // Leaves items 0 and 1 free while 2 stays busy. The search runs from the end, so 1 is taken
    // before 0, and a third play finds nothing free and creates number 3.
    a->Stop();
    b->Stop();
    EXPECT_EQ(AudioManager::Play(Sound("click")), b) << "the last free item is taken";
    EXPECT_EQ(AudioManager::Play(Sound("click")), a);
    AudioSourceItem* d = AudioManager::Play(Sound("click"));
    EXPECT_EQ(d->gameObject()->name(), "sound#3") << "all busy: a new object";
    EXPECT_EQ(manager->Pool().size(), 4u);
}

TEST_F(AudioManagerPlay, DestroyedItemsLeaveThePoolAndNamesMayRepeat) {
    auto* door = Engine::GameObject::Create("Door");
    PlaySettings s = Sound("door");
    s.initiator = door->transform();
    ASSERT_NE(AudioManager::Play(s), nullptr);
    ASSERT_NE(AudioManager::Play(Sound("door_1")), nullptr);
    // Destroy is deferred, hence the step. The item is a child of the door and is destroyed along
    // with it.
    Engine::Object::Destroy(door);
    h.Step();
    ASSERT_EQ(manager->Pool().size(), 1u) << "the item went with its initiator";
    AudioSourceItem* next = AudioManager::Play(Sound("alarm"));
    ASSERT_NE(next, nullptr);
    // The number comes from the current pool size, not from a running count. One item is left,
    // itself named sound#1, so the new one gets the same name. Names therefore do not identify an
    // item.
    EXPECT_EQ(next->gameObject()->name(), "sound#1");
    EXPECT_EQ(manager->Pool().size(), 2u);
}

TEST_F(AudioManagerPlay, AReusedItemMovesToItsNewInitiator) {
    auto* first = Engine::GameObject::Create("First");
    auto* second = Engine::GameObject::Create("Second");
    second->transform()->set_position({0, 0, 4});
    PlaySettings s = Sound("click");
    s.initiator = first->transform();
    AudioSourceItem* item = AudioManager::Play(s);
    // Frees the item so that the next play has to reuse it instead of creating another.
    item->Stop();
    s.initiator = second->transform();
    EXPECT_EQ(AudioManager::Play(s), item);
    EXPECT_EQ(item->transform()->parent(), second->transform());
    // The local position is reset, otherwise the item would keep an offset from its former parent.
    EXPECT_EQ(item->transform()->localPosition(), Engine::Vector3(0, 0, 0));
    item->Stop();
    EXPECT_EQ(AudioManager::Play(Sound("click")), item);
    EXPECT_EQ(item->transform()->parent(), manager->transform()) << "no initiator: the manager's own object";
}

TEST_F(AudioManagerPlay, ALoopWithADurationStopsByItselfOnTheScaledClock) {
    PlaySettings timed = Sound("click");
    // The clip lasts half a second, so without the loop it would end long before the three-second
    // duration.
    timed.loop = true;
    timed.duration = 3;
    PlaySettings endless = Sound("alarm");
    endless.loop = true;
    AudioSourceItem* a = AudioManager::Play(timed);
    AudioSourceItem* b = AudioManager::Play(endless);
    Engine::Time::set_timeScale(0.5f);
    h.StepSeconds(5.9f);  // 2.95 scaled seconds
    EXPECT_TRUE(a->IsPlaying());
    // Another 0.2 s brings the total to 6.1 s, which is 3.05 scaled seconds and past the duration.
    // The loop without a duration goes on.
    h.StepSeconds(0.2f);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_TRUE(b->IsPlaying());
    // The time scale is static state, so it is put back to 1 for whatever runs next.
    Engine::Time::set_timeScale(1);
}

TEST_F(AudioManagerPlay, AReusedItemForgetsItsPendingTimedStop) {
    PlaySettings timed = Sound("click");
    timed.loop = true;
    timed.duration = 1;
    AudioSourceItem* item = AudioManager::Play(timed);
    // Half of the timed second has passed when the item is stopped by hand and reused.
    h.StepSeconds(0.5f);
    item->Stop();
    PlaySettings endless = Sound("alarm");
    endless.loop = true;
    // If another item were returned, the check below would prove nothing about the leftover stop.
    ASSERT_EQ(AudioManager::Play(endless), item);
    // Now 1.5 s after the first play, well past the moment its timed stop was due.
    h.StepSeconds(1.0f);
    EXPECT_TRUE(item->IsPlaying()) << "the first sound's stop does not cut the second";
    EXPECT_EQ(item->Id(), "alarm");
}

TEST_F(AudioManagerPlay, AFadeOutLowersTheVolumeLinearlyThenStops) {
    PlaySettings s = Sound("alarm");
    s.loop = true;
    s.relVolume = 0.8f;
    AudioSourceItem* item = AudioManager::Play(s);
    h.Step();
    AudioManager::Stop(StopSettings("alarm", 0.15f));
    // The fade took its first step at once: 0.02 of 0.15 s.
    EXPECT_NEAR(item->Volume(), 0.8f * (0.13f / 0.15f), 1e-4);
    // Three more frames take 0.06 s, which leaves 0.07 of the 0.15 s, or about 0.37 in volume.
    h.Step(3);
    EXPECT_NEAR(item->Volume(), 0.8f * (0.07f / 0.15f), 1e-4);
    EXPECT_TRUE(item->IsPlaying()) << "busy while fading";
    EXPECT_NE(AudioManager::Play(Sound("click")), item) << "a fading item is not reused";
    // Five frames are 0.1 s, more than the 0.07 s that remain, so the volume reaches zero and the
    // item stops.
    h.Step(5);
    EXPECT_FALSE(item->IsPlaying());
    EXPECT_FLOAT_EQ(item->Volume(), 0);

    PlaySettings next = Sound("door");
    next.relVolume = 0.6f;
    // The faded item is free again, and the new sound must set its own volume rather than keep the
    // 0 left by the fade.
    ASSERT_EQ(AudioManager::Play(next), item);
    EXPECT_FLOAT_EQ(item->Volume(), 0.6f);
    EXPECT_FLOAT_EQ(item->source()->volume(), 0.6f);
}

TEST_F(AudioManagerPlay, StopMatchesTheIdExactly) {
    AudioSourceItem* open = AudioManager::Play(Sound("door_open"));
    AudioSourceItem* close = AudioManager::Play(Sound("door_close"));
    AudioSourceItem* door = AudioManager::Play(Sound("door"));
    // door_open and door_close merely begin with this id, so they play on.
    AudioManager::Stop(StopSettings("door"));
    EXPECT_TRUE(open->IsPlaying());
    EXPECT_TRUE(close->IsPlaying());
    EXPECT_FALSE(door->IsPlaying());
}

TEST_F(AudioManagerPlay, StopAllFadesEveryActiveItemPlayingOrNot) {
    AudioSourceItem* playing = AudioManager::Play(Sound("alarm"));
    AudioSourceItem* idle = AudioManager::Play(Sound("door"));
    idle->Stop();
    // Raised by hand so that the fade can be seen on an item that is not playing.
    idle->set_Volume(1);
    AudioManager::StopAll();
    h.Step(10);  // 0.2 s + the first step
    // Ten frames plus the immediate first step make 0.22 s of the 0.4 s fade, which leaves a
    // volume of 0.45.
    EXPECT_NEAR(playing->Volume(), 1 - 0.22f / 0.4f, 1e-4);
    EXPECT_NEAR(idle->Volume(), 1 - 0.22f / 0.4f, 1e-4);
    EXPECT_TRUE(playing->IsPlaying());
    // Eleven more frames bring the total to 0.44 s, beyond the end of the fade.
    h.Step(11);
    EXPECT_FALSE(playing->IsPlaying());
}

TEST_F(AudioManagerPlay, PlayOnAGivenSourceSetsClipAndVolumeOnly) {
    int raised = 0;
    auto onPlay = AudioManager::PlayEventHandler([&](AudioSourceItem*) { ++raised; });
    AudioManager::OnPlay.Subscribe(onPlay);
    auto* given = Engine::GameObject::Create("Steps")->AddComponent<Engine::AudioSource>();
    given->set_pitch(0.7f);
    PlaySettings s = Sound("door_open");
    // The entry's 80 percent is not applied on this path, so 0.4 arrives unchanged. The pitch and
    // the delay set below are ignored too: the source keeps 0.7 and is playing right after the
    // call.
    s.relVolume = 0.4f;
    s.relPitch = 2;
    s.delay = 1;
    AudioManager::Play(s, given);
    AudioManager::OnPlay.UnSubscribe(onPlay);
    EXPECT_TRUE(given->isPlaying());
    EXPECT_EQ(given->clip(), config->interactiveSounds[0].clips[0]);
    EXPECT_FLOAT_EQ(given->volume(), 0.4f) << "the caller's volume alone";
    EXPECT_FLOAT_EQ(given->pitch(), 0.7f);
    // This path bypasses the pool and the OnPlay event, so listeners do not hear of it.
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(manager->Pool().empty());
    AudioManager::Play(s, nullptr);  // no source: nothing
}

TEST_F(AudioManagerPlay, ADelayedSoundIsBusyBeforeItStarts) {
    PlaySettings s = Sound("click");
    s.delay = 0.5f;
    AudioSourceItem* item = AudioManager::Play(s);
    // A sound that is waiting for its delay already reports itself as playing, which keeps its
    // item from being handed to another play.
    EXPECT_TRUE(item->IsPlaying());
    h.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(item->Time(), 0) << "not started yet";
    EXPECT_NE(AudioManager::Play(Sound("click")), item);
    // 0.7 s in total, so the half-second delay is over and the clip position has begun to move.
    h.StepSeconds(0.4f);
    EXPECT_GT(item->Time(), 0);
}
