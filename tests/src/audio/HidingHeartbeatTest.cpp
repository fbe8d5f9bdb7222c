// The hiding-time controller's heartbeat: it starts beatStartTime into a period, quickens towards
// its end, is followed by the exhale when the period runs out, and stops when the player leaves.
#include <string>
#include <vector>

#include "AudioFixture.h"
#include "GameCore/Audio/AudioSourceItem.h"
#include "GameCore/HideAndSeek/HideAndSeekController.h"
#include "GameCore/HideAndSeek/HideObject.h"
#include "engine/core/Time.h"

namespace AudioTests {
namespace {

using GameCore::HideAndSeekController;
using GameCore::HideObject;

// Runs the controller with short settings on the harness clock and records the id and time of each
// sound the manager reports through OnPlay, so the tests can count beats and measure the gaps
// between them. Hiding is imitated by invoking HideObject::OnHide by hand with true or false. Both
// events are static, so their handlers are removed when a test ends.
class HidingHeartbeat : public AudioFixture {
protected:
    void SetUp() override {
        config->playerSounds = {Entry("heartBeat", {Tone(0.2f)}), Entry("playerExhale", {Tone(0.5f)})};
        StartedManager();
        auto* go = Engine::GameObject::Create("HideAndSeek");
        go->SetActive(false);
        controller = go->AddComponent<HideAndSeekController>();
        controller->hidingTime = 3;
        controller->beatStartTime = 1;
        controller->beatIntervals = {1.0f, 0.5f};
        controller->beatPitch = {1.0f, 1.5f};
        go->SetActive(true);
        h.Step();
        GameCore::AudioManager::OnPlay.Subscribe(
            GameCore::Action<GameCore::AudioSourceItem*>([this](GameCore::AudioSourceItem* item) {
                played.push_back({item->Id(), Engine::Time::time()});
            }));
    }
    void TearDown() override {
        // The handler captures this fixture, so leaving it subscribed would let a later sound
        // write into a destroyed object.
        for (auto& cb : GameCore::AudioManager::OnPlay.GetInvocationList())
            GameCore::AudioManager::OnPlay.UnSubscribe(cb);
        for (auto& cb : HideObject::OnHide.GetInvocationList()) HideObject::OnHide.UnSubscribe(cb);
    }
    int Count(const std::string& id) const {
        int n = 0;
        for (auto& p : played) n += p.first == id;
        return n;
    }

    HideAndSeekController* controller = nullptr;
    std::vector<std::pair<std::string, float>> played;
};

TEST_F(HidingHeartbeat, BeatsStartLateQuickenAndTheExhaleEndsThePeriod) {
    float start = Engine::Time::time();
    HideObject::OnHide.Invoke(nullptr, true);
    h.StepSeconds(1.9f);  // one second's wait, then a second of the period
    EXPECT_EQ(Count("heartBeat"), 0) << "not before beatStartTime";
    // Brings the total to 4.7 s: with the wait of 1 s and the period of 3 s, the period ends near
    // 4.0, while beats fall near 2.0 and 3.0 and then closer together.
    h.StepSeconds(2.8f);  // past the period's end and its last pause
    ASSERT_GE(Count("heartBeat"), 3);
    EXPECT_NEAR(played[0].second - start, 2.0f, 0.05f);
    EXPECT_NEAR(played[1].second - played[0].second, 1.0f, 0.05f) << "the first pause is beatIntervals.x";
    EXPECT_LT(played[2].second - played[1].second, 1.0f) << "quicker towards the end";
    EXPECT_EQ(Count("playerExhale"), 1);
}

TEST_F(HidingHeartbeat, LeavingThePlaceStopsTheBeats) {
    HideObject::OnHide.Invoke(nullptr, true);
    h.StepSeconds(2.5f);
    int beats = Count("heartBeat");
    EXPECT_GE(beats, 1);
    HideObject::OnHide.Invoke(nullptr, false);
    // Long enough to pass the moment near 4.0 s where the full period would have ended, so a
    // missing exhale means the run was cancelled.
    h.StepSeconds(5.0f);
    EXPECT_EQ(Count("heartBeat"), beats);
    EXPECT_EQ(Count("playerExhale"), 0);
}

}  // namespace
}  // namespace AudioTests
