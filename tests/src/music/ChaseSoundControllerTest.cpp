// The chase layers: their level against the bot's path distance and the danger of its state,
// following the bot's reports while playing, and the per-frame glide of the mixer levels.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "GameCore/Audio/СhaseSoundController.h"
#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotDistance.h"
#include "GameCore/Bot/FSM/IState.h"
#include "MusicFixture.h"
#include "engine/core/FieldTree.h"

using namespace GameCore;

namespace {

// A bot state that is only a danger index.
class FakeState final : public FMS::IState {
public:
    explicit FakeState(uint8_t danger) : danger_(danger) {}
    uint8_t DangerIndex() const override { return danger_; }
    // The answer is Patrol whatever the danger, so different reactions in these tests come from
    // the danger index alone.
    FMS::StateEnum State() const override { return FMS::StateEnum::Patrol; }
    void Enter(Character::Bot*) override {}
    void Execute(Character::Bot*) override {}
    void Exit(Character::Bot*) override {}

private:
    uint8_t danger_;
};

// Leaves the source and the volumes at their defaults; tests that play a layer attach a source
// themselves.
ChaseSound Layer(const char* param, float minDistance, float maxDistance, uint8_t danger) {
    ChaseSound l;
    l.ExposedParam = param;
    l.minDistance = minDistance;
    l.maxDistance = maxDistance;
    l.DangerBotState = danger;
    return l;
}

// A layer of 2 to 20 m: the level as the bot comes closer.
struct DistanceCase {
    const char* name;
    float distance;
    float db;
};
void PrintTo(const DistanceCase& c, std::ostream* os) { *os << c.name; }

class ChaseDistanceLevel : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(ChaseDistanceLevel, LouderAsTheBotComesCloser) {
    // Between the two distances the level is -80 * distance / maxDistance: 10 of 20 m gives -40 dB
    // and 19 m gives -76 dB. Closer than minDistance it is 0 dB, so crossing 2 m jumps from -8 to
    // 0. A negative distance means that the bot is outside and gives -80, although it is also
    // below minDistance.
    EXPECT_NEAR(СhaseSoundController::DistanceLevel(Layer("drone", 2, 20, 6), GetParam().distance), GetParam().db, 1e-4f);
}

const DistanceCase kDistances[] = {
    {"Touching", 0, 0},
    {"InsideMinDistance", 1, 0},
    {"AtMinDistance", 2, -8},
    {"HalfOfMaxDistance", 10, -40},
    {"NearMaxDistance", 19, -76},
    {"AtMaxDistance", 20, -80},
    {"BeyondMaxDistance", 25, -80},
    {"BotOutsideTheHouse", -1, -80},
};
INSTANTIATE_TEST_SUITE_P(Music, ChaseDistanceLevel, ::testing::ValuesIn(kDistances),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChaseDistanceLevelEdges, NoBandGivesNoDivisionByZero) {
    // Distance and maximum are both 0 here, so the ratio would be 0 / 0; the layer is silent
    // instead.
    EXPECT_FLOAT_EQ(СhaseSoundController::DistanceLevel(Layer("drone", 0, 0, 0), 0), -80);
    // The distance is also inside minDistance, so this shows that the maximum decides first.
    EXPECT_FLOAT_EQ(СhaseSoundController::DistanceLevel(Layer("drone", 1, 0, 0), 0.5f), -80) << "beyond a max of 0";
}

class ChaseTest : public MusicTests::MusicFixture {
protected:
    ChaseTest() {
        auto* go = Engine::GameObject::Create("ChaseSound");
        chase = go->AddComponent<СhaseSoundController>();
        chase->mixer = mixer;
        // Both layers share one distance band and differ in danger, 2 against 6, so any difference
        // between their targets comes from the bot's state.
        chase->chaseSounds.push_back(Layer("drone", 2, 20, 2));
        chase->chaseSounds.push_back(Layer("pulse", 2, 20, 6));
        chase->chaseSounds[0].source = Source(go, "Drone");
        chase->chaseSounds[1].source = Source(go, "Pulse");
    }
    // The bot's reports are static events that outlive the test. Stopping ends the subscription
    // while the controller still exists, so a later test's report does not reach this one.
    ~ChaseTest() override { chase->StopAllSounds(); }

    ChaseSound& Drone() { return chase->chaseSounds[0]; }
    ChaseSound& Pulse() { return chase->chaseSounds[1]; }

    СhaseSoundController* chase = nullptr;
    // The indices sit around the layers' limits: 0 opens neither layer, 2 just reaches the drone,
    // 6 just reaches the pulse as well, and 7 is above both.
    FakeState patrol{0}, sneak{2}, pursuit{6}, killing{7};
};

TEST_F(ChaseTest, StartPlayStartsSilentAndFollowsTheBot) {
    chase->StartPlay();
    EXPECT_TRUE(chase->isPlayed);
    for (auto& l : chase->chaseSounds) {
        EXPECT_TRUE(l.source->isPlaying());
        EXPECT_FLOAT_EQ(l.CurrentVolume, -80);
        EXPECT_FLOAT_EQ(Db(l.ExposedParam), -80);
    }
    // The fraction of the gap covered per frame when a level falls; rising uses a separate, faster
    // value.
    EXPECT_FLOAT_EQ(chase->timeFadeOut, 0.0018f);

    BotDistance::OnDistanceUpdated.Invoke(10);
    EXPECT_FLOAT_EQ(Drone().TargetVolume, -80) << "patrol is below every layer's danger";
    // The event carries the old state and the new one, and the new one's index counts. Index 2
    // equals the drone's limit, which is enough to open it, and the distance of 10 m reported
    // earlier then gives -40 dB.
    Character::Bot::OnState.Invoke(&patrol, &sneak);
    EXPECT_EQ(chase->currentFearIndex, 2);
    EXPECT_FLOAT_EQ(Drone().TargetVolume, -40);
    EXPECT_FLOAT_EQ(Pulse().TargetVolume, -80);
    Character::Bot::OnState.Invoke(&sneak, &pursuit);
    EXPECT_FLOAT_EQ(Pulse().TargetVolume, -40);
    BotDistance::OnDistanceUpdated.Invoke(1);
    EXPECT_FLOAT_EQ(Pulse().TargetVolume, 0);
    BotDistance::OnDistanceUpdated.Invoke(-1);
    EXPECT_FLOAT_EQ(Pulse().TargetVolume, -80) << "the bot left the house";
    EXPECT_FLOAT_EQ(Drone().TargetVolume, -80);
}

TEST_F(ChaseTest, StartPlayAgainOnlyResetsTheFearAndFollowsOnce) {
    chase->StartPlay();
    BotDistance::OnDistanceUpdated.Invoke(10);
    Character::Bot::OnState.Invoke(nullptr, &killing);
    // A mark on the current level: a restart of the layers would put it back to -80.
    chase->SetExposedParam(Drone(), -20);
    chase->StartPlay();
    EXPECT_EQ(chase->currentFearIndex, 0);
    EXPECT_FLOAT_EQ(Drone().TargetVolume, -80);
    EXPECT_FLOAT_EQ(Drone().CurrentVolume, -20) << "the layers are not restarted";
    // One stop after two starts. Had the second start subscribed again, a listener would remain
    // and the reports below would still change the fear index.
    chase->StopAllSounds();
    BotDistance::OnDistanceUpdated.Invoke(1);
    Character::Bot::OnState.Invoke(nullptr, &killing);
    EXPECT_EQ(chase->currentFearIndex, 0) << "a single stop ends the following";
    EXPECT_FLOAT_EQ(Drone().TargetVolume, -80);
}

TEST_F(ChaseTest, ResetStateSilencesTheTargetsAndKeepsFollowing) {
    chase->StartPlay();
    Character::Bot::OnState.Invoke(nullptr, &pursuit);
    BotDistance::OnDistanceUpdated.Invoke(10);
    chase->ResetState();
    EXPECT_FLOAT_EQ(Pulse().TargetVolume, -80);
    // The target returns to -40 with no new distance report, so the reset kept the last distance
    // of 10 m.
    Character::Bot::OnState.Invoke(&patrol, &pursuit);
    EXPECT_FLOAT_EQ(Pulse().TargetVolume, -40);
    Character::Bot::OnState.Invoke(&pursuit, nullptr);
    EXPECT_EQ(chase->currentFearIndex, 0) << "no state counts as no danger";
}

TEST_F(ChaseTest, LayersGlideByAFractionOfTheGapEveryFrame) {
    chase->StartPlay();
    Character::Bot::OnState.Invoke(nullptr, &pursuit);
    BotDistance::OnDistanceUpdated.Invoke(10);  // both targets -40
    h.Step(1);
    // Rising covers 5 % of what is left: -80 + 40 * 0.05 = -78, then -78 + 38 * 0.05 = -76.1. The
    // steps shrink as the level nears its target.
    EXPECT_FLOAT_EQ(Pulse().CurrentVolume, -78) << "5 % of the 40 dB gap";
    EXPECT_FLOAT_EQ(Db("pulse"), -78);
    h.Step(1);
    EXPECT_FLOAT_EQ(Pulse().CurrentVolume, -76.1f);
    h.Step(400);
    EXPECT_NEAR(Pulse().CurrentVolume, -40, 1e-3f);

    BotDistance::OnDistanceUpdated.Invoke(25);  // down to -80 by 0.18 % of the gap per frame
    float before = Pulse().CurrentVolume;
    h.Step(1);
    // Falling is far slower: from -40 the first frame takes off 40 * 0.0018 = 0.072 dB.
    EXPECT_NEAR(Pulse().CurrentVolume, before - (before + 80) * 0.0018f, 1e-4f);
}

TEST_F(ChaseTest, AfterStopAllSoundsTheLayersGlideDownAndTheSourcesKeepPlaying) {
    chase->StartPlay();
    Character::Bot::OnState.Invoke(nullptr, &pursuit);
    BotDistance::OnDistanceUpdated.Invoke(1);
    // Enough frames for the 80 dB climb to close to within the tolerance checked next.
    h.Step(600);
    ASSERT_NEAR(Pulse().CurrentVolume, 0, 1e-2f);
    chase->StopAllSounds();
    EXPECT_FALSE(chase->isPlayed);
    EXPECT_FLOAT_EQ(Pulse().TargetVolume, -80);
    float before = Pulse().CurrentVolume;
    // Stopping ends the following, not the glide: the layer sinks by the slow fraction, about
    // 0.144 dB in the first frame.
    h.Step(1);
    EXPECT_NEAR(Pulse().CurrentVolume, before - (before + 80) * 0.0018f, 1e-4f);
    EXPECT_TRUE(Pulse().source->isPlaying());
}

TEST_F(ChaseTest, TutorialChaseFadesToTheAuthoredTargetsWithoutFollowingTheBot) {
    // Here the targets are input. They have to be set before the start, which keeps them and only
    // puts the current levels at -80.
    Drone().TargetVolume = -10;
    Pulse().TargetVolume = -20;
    chase->StartPlayTutorialChase();
    EXPECT_TRUE(chase->isPlayed);
    // The tutorial fixes the highest danger used here and a distance of 0 itself, as no bot
    // reports are followed.
    EXPECT_EQ(chase->currentFearIndex, 7);
    EXPECT_FLOAT_EQ(chase->currentDistance, 0);
    EXPECT_FLOAT_EQ(Drone().CurrentVolume, -80);
    // If the reports were followed, 25 m would lie beyond the 20 m maximum and push the target to
    // -80.
    BotDistance::OnDistanceUpdated.Invoke(25);
    EXPECT_FLOAT_EQ(Drone().TargetVolume, -10) << "not following: targets stay authored";
    h.Step(1);
    EXPECT_FLOAT_EQ(Drone().CurrentVolume, -80 + 70 * 0.05f);
    // With a fraction of 0 a rising level covers none of the gap, so it stays where it is although
    // its target is higher.
    chase->timeFadeIn = 0;  // the tutorial may hold the layers
    float held = Drone().CurrentVolume;
    h.Step(5);
    EXPECT_FLOAT_EQ(Drone().CurrentVolume, held);
}

TEST_F(ChaseTest, LayerWithoutSourceOrMixerStillTracksItsLevel) {
    // Both are removed before the start, so neither playing nor writing to the mixer is possible;
    // the level still moves by the usual 2 dB in the first frame and no error is logged.
    chase->mixer = nullptr;
    Drone().source = nullptr;
    chase->StartPlay();
    Character::Bot::OnState.Invoke(nullptr, &pursuit);
    BotDistance::OnDistanceUpdated.Invoke(10);
    h.Step(1);
    EXPECT_FLOAT_EQ(Drone().CurrentVolume, -78);
    EXPECT_EQ(Engine::Debug::ErrorCount(), 0);
}

}  // namespace
