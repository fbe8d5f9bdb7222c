/*
 * Tells whether a host answers a ping, using a routine that polls once a frame. HasInternet picks
 * an object to run the routine on, TestInternet sends the ping and waits, and the reply writes
 * into a PingState that both hold. The wait ends on a reply or a spent budget, whichever comes
 * first, and the callback then gets the verdict.
 */
#include "Ads/InternetConnectionPing.h"

#include <memory>
#include <optional>

#include "GameCore/CommonSystem/GameReference.h"
#include "Statistic/AFAppEvents.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/FieldVisitor.h"
#include "engine/localization/LocalizationParameter.h"
#include "engine/net/WebRequestSystem.h"

namespace GameCore::Common {

ENGINE_REGISTER(InternetConnectionPing, "GameCore.Common.InternetConnectionPing").Base("Engine.Behaviour");

namespace {

// Held by shared_ptr in both the routine and the reply's lambda, so a reply that comes after the
// routine has ended still finds live memory.
struct PingState {
    bool done = false;
    int time = -1;  // milliseconds; -1 while there is no answer
    // Set once the routine has taken its answer; a later reply is dropped.
    bool released = false;
};

const char* BoolText(bool b) { return b ? "True" : "False"; }

// The log lines are built outside the routine's body.
std::string PingedLine(const PingState& s, float budget) {
    return Analytics::AFAppEvents::Format("Pinged with result {0} and Time {1}; Timer: {2}s",
                                          {BoolText(s.done), std::to_string(s.time), Engine::FormatNumber(budget)});
}

std::string EndLine(const PingState& s) {
    return Analytics::AFAppEvents::Format("End Ping with result {0} and Time {1}",
                                          {BoolText(s.done), std::to_string(s.time)});
}

// Without a web request system no ping is sent and done stays false, so the caller waits out its
// budget and reports Disconnect.
void StartPing(const std::shared_ptr<PingState>& state) {
    std::string host =
        InternetConnectionPing::Instance() ? InternetConnectionPing::Instance()->pingHost : std::string();
    if (auto* system = Engine::WebRequestSystem::Current()) {
        system->networkStatus().Ping(host, [state](std::optional<int> ms) {
            if (state->released) return;
            // A reply without a time also sets done, which ends the wait early with time still at
            // -1.
            state->done = true;
            state->time = ms ? *ms : -1;
        });
    }
}

}  // namespace

void InternetConnectionPing::Fields(Engine::FieldVisitor& f) {
    Behaviour::Fields(f);
    f("pingHost", pingHost);
}

void InternetConnectionPing::Start() { instance_.Reset(this); }

void InternetConnectionPing::HasInternet(ResultCallback callback) {
    Engine::Behaviour* host = Instance();
    // A registered component that is inactive or disabled counts as missing here.
    if (!host || !host->isActiveAndEnabled()) host = GameReference::Inst();
    if (!host) {
        callback(InternetConnectionType::Disconnect);
        return;
    }
    host->StartRoutine(TestInternet(std::move(callback)));
}

Engine::Routine InternetConnectionPing::TestInternet(ResultCallback callback) {
    auto state = std::make_shared<PingState>();
    StartPing(state);
    float budget = kBudgetSeconds;
    Engine::Debug::LogError("Start Ping");
    // The test is for below 0, so a budget of exactly 0 waits one more frame: with frames of 0.5 s
    // it runs 2, 1.5, 1, 0.5, 0, -0.5, which is five waits.
    while (!(budget < 0) && !state->done) {
        Engine::Debug::LogError(PingedLine(*state, budget));
        co_await Engine::WaitForNextFrame{};
        // Unscaled time keeps the budget draining while the game's time scale is 0.
        budget -= Engine::Time::unscaledDeltaTime();
    }
    Engine::Debug::LogError(EndLine(*state));
    int time = state->time;
    state->released = true;
    // Decided by time and not by done, since a failed reply sets done too; a ping of 0 ms still
    // counts as connected.
    if (callback) callback(time == -1 ? InternetConnectionType::Disconnect : InternetConnectionType::HasConnect);
}

}  // namespace GameCore::Common
