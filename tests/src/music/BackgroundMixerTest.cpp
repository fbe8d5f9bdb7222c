// The music player: decibel conversion, the cross-fade between the menu and match channels on
// the fixed step, starts that come again or within a running fade, and turning the music off.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "GameCore/Audio/BackgroundMixer.h"
#include "MusicFixture.h"
#include "engine/core/FieldTree.h"

using namespace GameCore;

namespace {

// Exercises the two-channel music player on a real mixer with one fixed step per frame, so
// h.Step(n) moves a fade by exactly n increments. Starting a channel raises its level while the
// other one falls, and currentSound changes only when the fade ends. Levels are read back as
// linear values through Menu and Game, and in decibels through Db. Tests about leaving a channel
// call MenuPlaying first to begin from a finished fade, and the scripted cases replay mixed starts
// and stops and check only the final state.
class BackgroundMixerTest : public MusicTests::MusicFixture {
protected:
    BackgroundMixerTest() {
        auto* go = Engine::GameObject::Create("BackgroundMixer");
        music = go->AddComponent<BackgroundMixer>();
        music->mixer = mixer;
        music->menuSound.source = Source(go, "MenuMusic");
        music->menuSound.MixerExposedParam = "menu";
        music->gameSound.source = Source(go, "GameMusic");
        music->gameSound.MixerExposedParam = "game";
        // An amount of linear level per fixed step, not a time: at 0.1 a fade from silence to full
        // takes ten steps, which is 0.2 s here.
        music->transitionTime = 0.1f;
    }
    // Converts the mixer's decibels back to a linear level, so -20 dB reads as 0.1.
    float Menu() const { return music->GetSoundVolume("menu"); }
    float Game() const { return music->GetSoundVolume("game"); }
    // The menu channel playing at full level, as after its own fade.
    void MenuPlaying() {
        music->PlayMenuSound();
        // Ten steps of 0.1 are just enough to bring the channel to full and end the fade.
        h.Step(10);
        ASSERT_FALSE(music->IsFading());
        ASSERT_EQ(music->currentSound, &music->menuSound);
        ASSERT_NEAR(Menu(), 1, 1e-4f);
    }

    BackgroundMixer* music = nullptr;
};

TEST_F(BackgroundMixerTest, LinearVolumeIsWrittenInDecibels) {
    struct Case {
        // The level is first held between 0.001 and 1, then written as 20 * log10(level): 0.5
        // gives -6.0206 dB and 0.1 gives -20 dB. So 0 and -3 both end at -60 dB, which also avoids
        // the logarithm of zero, and 4 ends at 0 dB.
        float set, returned, db;
    } cases[] = {{0.5f, 0.5f, -6.0206f}, {1, 1, 0}, {0, 0.001f, -60}, {-3, 0.001f, -60}, {4, 1, 0}, {0.1f, 0.1f, -20}};
    for (auto c : cases) {
        SCOPED_TRACE(c.set);
        EXPECT_FLOAT_EQ(music->SetVolume(c.set, "menu"), c.returned);
        EXPECT_NEAR(Db("menu"), c.db, 1e-3f);
        EXPECT_NEAR(Menu(), c.returned, 1e-5f) << "read back as the linear level";
    }
    // SetSoundVolume skips the conversion and its floor, so it can reach -80 dB where SetVolume
    // stops at -60 dB.
    music->SetSoundVolume("menu", -80);
    EXPECT_FLOAT_EQ(Db("menu"), -80) << "decibels written as they are";
}

TEST_F(BackgroundMixerTest, MissingParameterOrMixerReadsSilentAndWritesNothing) {
    EXPECT_FLOAT_EQ(music->GetSoundVolume("nothing"), 0);
    // The return value is the level after limiting, whether or not the mixer has the parameter.
    EXPECT_FLOAT_EQ(music->SetVolume(0.5f, "nothing"), 0.5f);
    music->mixer = nullptr;
    EXPECT_FLOAT_EQ(music->GetSoundVolume("menu"), 0);
    music->SetSoundVolume("menu", 0);
    // Db reads through the fixture's own pointer to the mixer. The -80 is the starting value, so
    // the 0 dB written above did not land.
    EXPECT_FLOAT_EQ(Db("menu"), -80);
    EXPECT_EQ(Engine::Debug::ErrorCount(), 0);
}

// The outgoing channel loses the incoming channel's whole level on every fixed step.
TEST_F(BackgroundMixerTest, CrossFadeStepsOnTheFixedStep) {
    MenuPlaying();
    music->PlayGameSound();
    EXPECT_TRUE(music->gameSound.source->isPlaying());
    EXPECT_NEAR(Menu(), 1, 1e-4f) << "nothing moves before the first fixed step";
    // The game rises by 0.1 a step and the menu loses the game's new level: 1 - 0.1 = 0.9, then -
    // 0.2 = 0.7, then - 0.3 = 0.4, and the fourth step would reach 0 and is held at 0.001. The
    // menu is therefore silent long before the game is at full level.
    struct Step {
        float game, menu;
    } steps[] = {{0.1f, 0.9f}, {0.2f, 0.7f}, {0.3f, 0.4f}, {0.4f, 0.001f}, {0.5f, 0.001f}};
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i + 1);
        h.Step(1);
        EXPECT_NEAR(Game(), steps[i].game, 1e-4f);
        EXPECT_NEAR(Menu(), steps[i].menu, 1e-4f);
    }
    // Nine steps so far, with the game at 0.9, so the fade is still open.
    h.Step(4);
    EXPECT_TRUE(music->IsFading());
    EXPECT_EQ(music->currentSound, &music->menuSound) << "the channel changes when the fade ends";
    h.Step(1);  // the tenth step
    EXPECT_FALSE(music->IsFading());
    EXPECT_EQ(music->currentSound, &music->gameSound);
    EXPECT_NEAR(Db("game"), 0, 1e-3f);
    EXPECT_NEAR(Db("menu"), -60, 1e-3f);
}

TEST_F(BackgroundMixerTest, FirstStartFadesInFromSilenceWithNothingToFadeOut) {
    music->PlayMenuSound();
    EXPECT_TRUE(music->menuSound.source->isPlaying());
    EXPECT_FALSE(music->gameSound.source->isPlaying());
    h.Step(1);
    EXPECT_NEAR(Menu(), 0.1f, 1e-4f);
    // The untouched channel keeps the mixer's initial -80 dB. A value of -60 dB would show that
    // the fade had written to it.
    EXPECT_FLOAT_EQ(Db("game"), -80) << "a channel that never played is left alone";
}

// Starts that come again, or come while a fade runs, end with the last channel started at
// full level and the other one at the floor.
struct StartsCase {
    const char* name;
    // 'g' PlayGameSound, 'm' PlayMenuSound, 'o' TurnOffSound, a digit: that many fixed steps.
    const char* script;
    const char* loud;  // "game", "menu" or "" (none)
};
// GoogleTest calls this to describe a parameter, so a failure shows the case's name instead of raw
// bytes.
void PrintTo(const StartsCase& c, std::ostream* os) { *os << c.name; }

class BackgroundMixerStarts : public BackgroundMixerTest, public ::testing::WithParamInterface<StartsCase> {};

TEST_P(BackgroundMixerStarts, EndWithTheLastStartedChannelAtFullLevel) {
    MenuPlaying();
    // Commands run back to back, with no step between them unless a digit asks for one. Digits
    // count one by one, so "9999" is four times nine, 36 steps.
    for (const char* c = GetParam().script; *c; ++c) {
        if (*c == 'g') music->PlayGameSound();
        if (*c == 'm') music->PlayMenuSound();
        if (*c == 'o') music->TurnOffSound();
        if (*c >= '0' && *c <= '9') h.Step(*c - '0');
    }
    // More steps than the ten a full fade takes, so a fade left open by the script has ended
    // before the checks.
    h.Step(30);
    EXPECT_FALSE(music->IsFading());
    std::string loud = GetParam().loud;
    // The quiet channel is at the floor, or still at the mixer's silence when it never played.
    for (const char* channel : {"game", "menu"}) {
        SCOPED_TRACE(channel);
        if (loud == channel)
            EXPECT_NEAR(Db(channel), 0, 1e-3f);
        else
            EXPECT_LE(Db(channel), -60 + 1e-3f);
    }
    MixerSoundSettings* expected = loud == "game" ? &music->gameSound : loud == "menu" ? &music->menuSound : nullptr;
    EXPECT_EQ(music->currentSound, expected);
}

// In "g3o" the game is already audible while currentSound still points to the menu, so turning off
// has to bring both channels down. In "g4m" the menu has reached its floor and has to climb again.
const StartsCase kStarts[] = {
    {"GameTwiceInARow", "g9999g", "game"},
    {"GameTwiceWithinOneFade", "g3g", "game"},
    {"GameTwiceAtOnce", "gg", "game"},
    {"GameThreeTimesWithinOneFade", "g2g2g", "game"},
    {"MenuAgainWhilePlaying", "m", "menu"},
    {"BackToMenuWithinTheFade", "g4m", "menu"},
    {"BackAndForthWithinTheFade", "g2m2g", "game"},
    {"GameAfterTurningOff", "o9999g", "game"},
    {"TurnOffWithinAFade", "g3o", ""},
    {"TurnOffTwice", "o2o", ""},
    {"StartWithinTheTurnOff", "o2m", "menu"},
};
// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Music, BackgroundMixerStarts, ::testing::ValuesIn(kStarts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackgroundMixerTest, StartingThePlayingChannelAgainRestartsItAtFullLevelAtOnce) {
    MenuPlaying();
    music->menuSound.source->set_time(2);
    music->PlayMenuSound();
    // The channel is already current and at full level, so no fade is needed and only the source
    // starts over.
    EXPECT_FALSE(music->IsFading());
    EXPECT_NEAR(Db("menu"), 0, 1e-3f);
    EXPECT_TRUE(music->menuSound.source->isPlaying());
    EXPECT_LT(music->menuSound.source->time(), 1.0f) << "from the beginning";
}

TEST_F(BackgroundMixerTest, StartWithinAFadeRisesFromItsPresentLevel) {
    MenuPlaying();
    music->PlayGameSound();
    h.Step(3);  // game 0.3, menu 0.4
    music->PlayGameSound();
    h.Step(1);
    EXPECT_NEAR(Game(), 0.4f, 1e-4f) << "on from 0.3, not from silence";
    EXPECT_NEAR(Menu(), 0.001f, 1e-4f) << "the menu keeps falling";
    // Three, one and six make ten steps in all: the second start did not lengthen the fade.
    h.Step(6);
    EXPECT_FALSE(music->IsFading());
    EXPECT_EQ(music->currentSound, &music->gameSound);
}

TEST_F(BackgroundMixerTest, TurnOffFadesTheCurrentChannelOut) {
    MenuPlaying();
    music->TurnOffSound();
    // The channel falls by the same growing amounts as in a cross-fade, 0.1, 0.2, 0.3 and 0.4,
    // although nothing is coming in.
    struct Step {
        float menu;
    } steps[] = {{0.9f}, {0.7f}, {0.4f}, {0.001f}};
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i + 1);
        h.Step(1);
        EXPECT_NEAR(Menu(), steps[i].menu, 1e-4f);
    }
    // The menu is at the floor after four steps, but the fade still runs for its full ten, and
    // only then is currentSound cleared.
    h.Step(6);
    EXPECT_FALSE(music->IsFading());
    EXPECT_EQ(music->currentSound, nullptr);
    EXPECT_TRUE(music->menuSound.source->isPlaying()) << "the source runs on, silent";
    music->TurnOffSound();  // nothing plays: nothing to do
    EXPECT_FALSE(music->IsFading());
    music->PlayMenuSound();
    h.Step(1);
    EXPECT_NEAR(Menu(), 0.1f, 1e-4f) << "after turning off, a start fades in from silence";
}

TEST_F(BackgroundMixerTest, NonPositiveStepEndsTheFadeAtOnce) {
    // Adding 0 per step would not bring the channel to full, so a step that is not positive
    // finishes the fade on the first fixed step.
    music->transitionTime = 0;
    music->PlayGameSound();
    h.Step(1);
    EXPECT_FALSE(music->IsFading());
    EXPECT_NEAR(Db("game"), 0, 1e-3f);
}

TEST_F(BackgroundMixerTest, AuthoredStepMustBeAboveZeroAndAtMostOne) {
    // The range is enforced when a scene is loaded. Code may still set transitionTime to 0, as the
    // test above does.
    for (const char* step : {"0", "-0.1", "1.5"}) {
        SCOPED_TRACE(step);
        std::string json = std::string(R"({"objects":[{"id":"m","components":[
            {"type":"GameCore.BackgroundMixer","transitionTime":)") + step + "}]}]}";
        EXPECT_THROW(h.LoadSceneJson(json, "bad.json"), Engine::LoadError);
    }
}

}  // namespace
