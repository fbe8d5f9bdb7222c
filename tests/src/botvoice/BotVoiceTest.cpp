// The bot's voice: the roll's shares, the entry line and the in-state lines of a state kind, the
// kinds that leave them running, the floor and water rules, the cut-off, the ring, the leaving
// and the door.
#include <memory>
#include <string>
#include <vector>

#include "BotVoiceFixture.h"
#include "GameCore/Bot/BotDistance.h"
#include "GameCore/Bot/DoorHelper/BotDoorHelper.h"
#include "GameCore/Bot/Sound/BotStateSoundConfig.h"

namespace BotVoiceTest {
namespace {

using FSM::BotStateSound;
using FSM::BotStateSoundSettings;

// The share runs on a scale of 0 to 100, so 0 and 100 give a line that nearly any roll selects.
BotStateSound Line(const std::string& id, float from, float to) { return {id, {from, to}}; }

TEST(SoundChance, ARollSelectsTheLineWhoseShareHoldsItAboveItsLowerEnd) {
    // A share holds a roll when from < roll <= to. So 50 belongs to 0..50 and not to 50..100, a
    // roll of 0 selects nothing, and the empty share 0..0 can never be picked.
    struct Case {
        float from, to, roll;
        bool selects;
    } cases[] = {{0, 50, 50, true}, {50, 100, 50, false}, {0, 50, 0, false}, {0, 50, 0.01f, true},
                 {50, 100, 99.99f, true}, {0, 0, 0, false}, {0, 100, 100, true}};
    for (const auto& c : cases)
        EXPECT_EQ((FSM::SoundChance{c.from, c.to}.Selects(c.roll)), c.selects) << c.from << ".." << c.to << " @ " << c.roll;
}

TEST(SoundChance, ARollOnTheBorderOfTwoLinesPicksTheFirstAndAGapPicksNone) {
    std::vector<BotStateSound> lines = {Line("a", 0, 50), Line("b", 50, 100)};
    ASSERT_NE(BotStateSoundSettings::Select(lines, 50), nullptr);
    // The open lower end keeps neighbouring shares from both claiming 50, and 50.5 already belongs
    // to the second line.
    EXPECT_EQ(BotStateSoundSettings::Select(lines, 50)->Id, "a");
    EXPECT_EQ(BotStateSoundSettings::Select(lines, 50.5f)->Id, "b");
    std::vector<BotStateSound> gap = {Line("a", 10, 20)};
    // A null result means silence: no share reaches down to 5 here, and an empty list below gives
    // the same answer.
    EXPECT_EQ(BotStateSoundSettings::Select(gap, 5), nullptr);
    EXPECT_EQ(BotStateSoundSettings::Select({}, 5), nullptr);
}

TEST(SoundChance, TheRollStaysInItsRange) {
    Testing::EngineHarness h;
    for (int i = 0; i < 2000; ++i) {
        float r = Character::BotSoundManager::Roll();
        ASSERT_GE(r, 0.0f);
        // The upper bound is exclusive and the lower one is not. A roll of exactly 0 is possible
        // and, by the open lower end, selects no line.
        ASSERT_LT(r, 100.0f);
    }
}

TEST(BotStateSoundConfig, TheFirstEntryOfAKindAnswersAndAMissingKindNone) {
    FSM::BotStateSoundConfig c;
    BotStateSoundSettings a, b;
    // Two entries of one kind are allowed, but GetSettings stops at the first, so the second is
    // never reached that way.
    a.Type = b.Type = StateEnum::Patrol;
    a._devName = "first";
    b._devName = "second";
    c.BotStateSoundSettings = {a, b};
    ASSERT_NE(c.GetSettings(StateEnum::Patrol), nullptr);
    EXPECT_EQ(c.GetSettings(StateEnum::Patrol)->_devName, "first");
    EXPECT_EQ(c.GetSettings(StateEnum::Pursuit), nullptr);
}

class Voice : public VoiceScene {
protected:
    // Patrol: an entry line and one in-state line every second; Pursuit: ignores doors and
    // ladders; the door's own line; Observation: an entry line nobody rolls.
    void SetUp() override {
        VoiceScene::SetUp();
        // Loaded without a config, so that the voice answers from the one built below.
        Load("");
        auto c = std::make_shared<FSM::BotStateSoundConfig>();
        BotStateSoundSettings patrol;
        patrol.Type = StateEnum::Patrol;
        patrol.botStateSounds = {Line("lineA", 0, 100)};
        patrol.botInStateSounds = {Line("lineB", 0, 100)};
        // With both ends equal the random pause becomes a fixed one, and the tests can count lines
        // by the clock.
        patrol.minInterval = patrol.maxInterval = 1;
        BotStateSoundSettings pursuit;
        pursuit.Type = StateEnum::Pursuit;
        pursuit.ignoreStates = {StateEnum::InteractionDoors, StateEnum::InteractionLadders, StateEnum::CloseDoor};
        pursuit.botStateSounds = {Line("botGrowl", 0, 100)};
        // Both shares cover the whole range, so one roll selects the two together; soundDelay then
        // keeps them apart.
        pursuit.botInStateSounds = {Line("botLaugh", 0, 100), Line("botBreath", 0, 100)};
        pursuit.minInterval = pursuit.maxInterval = 0.5f;
        pursuit.soundDelay = 0.3f;
        BotStateSoundSettings door;
        door.Type = StateEnum::CloseDoor;
        door.botStateSounds = {Line("lineC", 0, 100)};
        BotStateSoundSettings observation;
        observation.Type = StateEnum::Observation;
        // The empty share is never selected, while the in-state line below would be, so the kind
        // shows what a failed entry roll does.
        observation.botStateSounds = {Line("lineA", 0, 0)};
        observation.botInStateSounds = {Line("lineB", 0, 100)};
        observation.minInterval = observation.maxInterval = 0.2f;
        c->BotStateSoundSettings = {patrol, pursuit, door, observation};
        voice->config = c;
    }
    // The single frame after the change gives the voice time to react before the test looks at the
    // record.
    void Enter(StateEnum kind) {
        bot->ChangeState(std::make_shared<Plain>(kind), true);
        h->Step();
    }
};

TEST_F(Voice, EnteringAStatePlaysItsEntryLineAndThenAnInStateLineAfterEachPause) {
    Enter(StateEnum::Patrol);
    ASSERT_EQ(Ids(), std::vector<std::string>{"lineA"});
    EXPECT_FLOAT_EQ(heard[0].relVolume, 1);
    EXPECT_EQ(voice->lastSoundId, "lineA");
    // Lines are due 1, 2 and 3 s after entry. The extra 0.1 s allows for frame rounding and stays
    // well short of a fourth.
    h->StepSeconds(3.1f);
    EXPECT_EQ(Count("lineB"), 3) << "one a second";
}

TEST_F(Voice, InStateLinesSelectedTogetherPlayInOrderWithTheDelayBetween) {
    Enter(StateEnum::Pursuit);
    ASSERT_EQ(Count("botGrowl"), 1);
    // After the pause of 0.5 s the first line plays and the second follows 0.3 s later, at about
    // 0.8 s. The checks near 0.55 and 0.85 s fall just after each, and before the next round.
    h->StepSeconds(0.55f);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"botGrowl", "botLaugh"}));
    h->StepSeconds(0.3f);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"botGrowl", "botLaugh", "botBreath"}));
}

TEST_F(Voice, AKindTheCurrentEntryIgnoresKeepsItsLinesRunning) {
    Enter(StateEnum::Pursuit);
    // InteractionDoors is in the pursuit entry's ignoreStates, so this change must neither replace
    // currentSetting nor stop its lines.
    bot->AddState(std::make_shared<Plain>(StateEnum::InteractionDoors));
    h->Step();
    ASSERT_NE(voice->currentSetting, nullptr);
    EXPECT_EQ(voice->currentSetting->Type, StateEnum::Pursuit);
    h->StepSeconds(2.0f);
    EXPECT_GE(Count("botLaugh"), 2) << "the chase lines go on through the door";
}

TEST_F(Voice, AKindWithoutAnEntryLeavesTheBotSilentUntilTheNextChange) {
    Enter(StateEnum::Patrol);
    Enter(StateEnum::Sneak);
    // Unlike an ignored kind, a kind with no entry clears the current setting and stops the lines
    // that were running.
    EXPECT_EQ(voice->currentSetting, nullptr);
    heard.clear();
    h->StepSeconds(3.0f);
    EXPECT_TRUE(heard.empty()) << "the patrol's lines stopped";
    Enter(StateEnum::Patrol);
    EXPECT_EQ(Count("lineA"), 1);
}

TEST_F(Voice, NoEntryLineRolledStartsNoInStateLines) {
    Enter(StateEnum::Observation);
    // With a pause of 0.2 s and a full share, the in-state line would have sounded several times
    // in this second if it had been started.
    h->StepSeconds(1.0f);
    EXPECT_TRUE(heard.empty());
}

TEST_F(Voice, ThePlayerHearsTheBotAtFullVolumeOnHisFloorHalfFromAnotherAndNothingWhileSwimming) {
    // The floor rule turns at 2 m either way: 1.9 and -1.9 still give full volume, 2.0 and -3.0
    // give half. In the swimming row the volume is not read, as no line is expected.
    struct Case {
        float dy;
        bool swimming;
        int lines;
        float volume;
    } cases[] = {{0, false, 1, 1}, {1.9f, false, 1, 1}, {-1.9f, false, 1, 1}, {2.0f, false, 1, 0.5f},
                 {-3.0f, false, 1, 0.5f}, {0, true, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "dy " << c.dy << (c.swimming ? " swimming" : ""));
        PlayerAbove(c.dy);
        // Both water flags are switched together, so the row covers a player who is in the water
        // with his camera under it.
        player->set_InWater(c.swimming);
        player->CameraInWater = c.swimming;
        heard.clear();
        // Asking for the line directly leaves out the config and its roll, so volume and water are
        // the things being tested.
        voice->PlaySound("lineA", false, 0);
        ASSERT_EQ(static_cast<int>(heard.size()), c.lines);
        if (c.lines) {
            EXPECT_FLOAT_EQ(heard[0].relVolume, c.volume);
        }
        h->StepSeconds(0.2f);  // past the repeat rule
    }
}

TEST_F(Voice, AnEmptyIdPlaysNothingAndKeepsTheLastLine) {
    voice->PlaySound("lineA", false, 0);
    // An empty id must not overwrite lastSoundId, which still has to name the line that was really
    // played.
    voice->PlaySound("", false, 0);
    EXPECT_EQ(Count("lineA"), 1);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(voice->lastSoundId, "lineA");
}

TEST_F(Voice, TheCutOffStopsTheLastLineAndPlaysTheInterruptionAfterItsFade) {
    voice->PlaySound("lineA", false, 0);
    auto* manager = GameCore::AudioManager::instance.get();
    ASSERT_NE(manager, nullptr);
    voice->DisableLastSound();
    ASSERT_EQ(Ids(), (std::vector<std::string>{"lineA", "botSoundInterruption"}));
    // The interruption waits exactly as long as the fade lasts, so it starts when the old line has
    // gone. It is already in the record because entries are made on request.
    EXPECT_FLOAT_EQ(heard[1].delay, Character::BotSoundManager::kInterruptFade);
    h->StepSeconds(0.3f);
    for (const auto& item : manager->Pool())
        if (item && item->Id() == "lineA") {
            EXPECT_FALSE(item->IsPlaying()) << "faded out";
        }
}

TEST_F(Voice, TheRingCutsTheVoiceOffAndAnswersLaterAndLeavingTheHouseHasItsLine) {
    Character::Bot::OnUseRingAction.Invoke();
    // No line had been played before, yet the interruption still comes first. The answer is
    // requested in the same call, with its own delay.
    ASSERT_EQ(Ids(), (std::vector<std::string>{"botSoundInterruption", "botOnUseRing"}));
    EXPECT_FLOAT_EQ(heard[1].delay, Character::BotSoundManager::kRingDelay);
    heard.clear();
    Character::Bot::OnExitHomeEvent.Invoke();
    EXPECT_EQ(Ids(), std::vector<std::string>{"botExitHome"});
}

TEST_F(Voice, ADoorClosedBehindTheBotPlaysTheDoorLineUnlessTheCurrentEntryIgnoresIt) {
    Enter(StateEnum::Patrol);
    heard.clear();
    // The door speaks through a static event, without a change of state, and its line comes from
    // the CloseDoor entry.
    GameCore::BotDoorHelper::OnCloseDore.Invoke();
    EXPECT_EQ(Ids(), std::vector<std::string>{"lineC"});
    Enter(StateEnum::Pursuit);
    heard.clear();
    // Pursuit lists CloseDoor in ignoreStates, so the same event gives no door line now.
    GameCore::BotDoorHelper::OnCloseDore.Invoke();
    EXPECT_EQ(Count("lineC"), 0) << "the chase ignores doors";
}

TEST_F(Voice, TheDistanceIsKeptAndADisabledVoiceHearsNothing) {
    GameCore::BotDistance::OnDistanceUpdated.Invoke(7.5f);
    EXPECT_FLOAT_EQ(voice->currentBotDistance, 7.5f);
    Enter(StateEnum::Patrol);
    // Disabling must stop the lines already scheduled as well as the reaction to new events.
    voice->set_enabled(false);
    heard.clear();
    h->StepSeconds(2.5f);
    EXPECT_TRUE(heard.empty()) << "its lines stopped";
    // A state change, the leaving event and a new distance all arrive while the voice is off. None
    // may be heard, and the distance stays at 7.5 instead of becoming 3.
    Enter(StateEnum::Pursuit);
    Character::Bot::OnExitHomeEvent.Invoke();
    GameCore::BotDistance::OnDistanceUpdated.Invoke(3);
    EXPECT_TRUE(heard.empty());
    EXPECT_FLOAT_EQ(voice->currentBotDistance, 7.5f);
    voice->set_enabled(true);
    // Enabling alone is not what is tested: a new state has to be entered before its entry line
    // plays.
    Enter(StateEnum::Patrol);
    EXPECT_EQ(Count("lineA"), 1);
}

TEST_F(VoiceScene, TheHousesVoiceSpeaksInEachStateItNamesAndTheDoorNeedsItsEntry) {
    // Uses Load's default, so this checks the config file itself, not a config built by a test.
    Load();
    ASSERT_NE(voice->config, nullptr);
    auto* sounds = GameCore::AudioManager::SoundsConf();
    ASSERT_NE(sounds, nullptr);
    // Looks the id up among the sounds of MakeAudioManager, so an id new to the config file has to
    // be added there too.
    auto known = [&](const std::string& id) {
        for (const auto& d : sounds->botSounds)
            if (d.id == id) return true;
        return false;
    };
    ASSERT_NE(voice->config->GetSettings(StateEnum::CloseDoor), nullptr);
    for (StateEnum kind : {StateEnum::Patrol, StateEnum::CheckAttention, StateEnum::Pursuit, StateEnum::CloseDoor}) {
        const auto* s = voice->config->GetSettings(kind);
        ASSERT_NE(s, nullptr) << static_cast<int>(kind);
        EXPECT_FALSE(s->botStateSounds.empty());
    }
    for (const auto& s : voice->config->BotStateSoundSettings) {
        SCOPED_TRACE(s._devName);
        // The pause is drawn between these two, so their order matters in each entry, even one
        // without in-state lines.
        EXPECT_LE(s.minInterval, s.maxInterval);
        for (const auto* list : {&s.botStateSounds, &s.botInStateSounds})
            for (const auto& line : *list) {
                EXPECT_TRUE(known(line.Id)) << line.Id;
                // A share with its ends swapped could hold no roll, and one past 100 would reach
                // beyond what Roll can give.
                EXPECT_LE(line.Chance.from, line.Chance.to);
                EXPECT_LE(line.Chance.to, 100);
            }
        // A longest pause of 0 would leave no time between rounds of in-state lines. Entries
        // without such lines may keep it at 0.
        if (!s.botInStateSounds.empty()) {
            EXPECT_GT(s.maxInterval, 0) << "in-state lines need a pause";
        }
    }
    // The chase goes on through doors.
    EXPECT_TRUE(voice->config->GetSettings(StateEnum::Pursuit)->Ignores(StateEnum::InteractionDoors));
}

}  // namespace
}  // namespace BotVoiceTest
