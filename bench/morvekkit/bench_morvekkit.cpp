// The newer kit: building and queueing one event, adding to a suspended queue of 1,000, and
// 1,000 events drained against the stand-in backend at 30 frames a second.
#include <benchmark/benchmark.h>

#include <memory>

#include "MorvekKit/Events/MorvekKitEvents.h"
#include "MorvekKit/Network/NetSystem.h"
#include "MorvekKit/RestAPI/MorvekRestAPI.h"
#include "MorvekKit/RestAPI/Requests/AuthLiveRequest.h"
#include "MorvekKit/RestAPI/Requests/TrackSimpleEventRequest.h"
#include "MorvekKit/Tools/PrefsStorage.h"
#include "StandinProcess.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/testing/EngineHarness.h"

using namespace MorvekKit;

namespace {

// A harness with one NetSystem and the event API on top of it. The event API is static, so it is
// pointed at this kit by Fresh and reset by the destructor; two kits at once would share it.
struct Kit {
    explicit Kit(const std::string& url = "http://127.0.0.1:9") {
        Engine::Testing::HarnessOptions o;
        // The drain benchmark's rate depends on this step, as its requests are worked off while
        // the harness steps.
        o.frameTime = 1.0f / 30.0f;
        harness = std::make_unique<Engine::Testing::EngineHarness>(o);
        PrefsStorage::SetDeviceId(std::string("bench-device"));
        // Kept before the first Fresh, which reads it here and on later refills.
        baseUrl = url;
        Fresh();
    }
    ~Kit() { Events::MorvekKitEvents::Reset(); }
    // A new, empty queue and client.
    void Fresh() {
        // Null on the first call. Later the old object goes at once, taking its NetSystem along,
        // and net and api are then replaced, so a pointer to the old net must not be kept across
        // Fresh.
        if (object) Engine::Object::DestroyImmediate(object);
        object = harness->runtime().CreateGameObject("Kit");
        net = object->AddComponent<Network::NetSystem>();
        net->SetBaseUrl(baseUrl);
        api = std::make_shared<RestAPI::MorvekRestAPI>(net, "1.0", "0.6.44", "");
        Events::MorvekKitEvents::Init(api, "1.0");
    }
    std::unique_ptr<Engine::Testing::EngineHarness> harness;
    std::string baseUrl;
    Engine::GameObject* object = nullptr;
    Network::NetSystem* net = nullptr;
    std::shared_ptr<RestAPI::MorvekRestAPI> api;
};

Engine::Json Payload() {
    return Engine::Json::Object(
        {{"level", 3}, {"difficulty", "Normal"}, {"result", Engine::Json::Object({{"won", true}})}});
}

void BM_TrackSimpleEvent(benchmark::State& state) {
    Kit kit;
    // Built once outside the loop, so building the JSON does not count as part of the event's
    // cost.
    const Engine::Json payload = Payload();
    for (auto _ : state) {
        // Holds the queue below 1,000 so that its length does not grow with the number of
        // iterations; the swap for an empty one is not timed.
        if (kit.net->QueuedCount() >= 1000) {
            state.PauseTiming();
            kit.Fresh();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(Events::MorvekKitEvents::TrackSimpleEvent("game_start", payload));
    }
}
BENCHMARK(BM_TrackSimpleEvent)->Unit(benchmark::kMicrosecond);

// Times adding while the queue holds from 1,000 to just under 1,100 requests, then refills it
// untimed. The tag counter runs on through refills, so tags stay distinct: the first fill makes
// queued_0 to queued_999, and the first timed one is added_1000.
void BM_AddToSuspendedQueueOf1000(benchmark::State& state) {
    Kit kit;
    int tag = 0;
    auto fill = [&] {
        kit.Fresh();
        // Set again on each fill, since Fresh has just made a new NetSystem.
        kit.net->requestHandler().SetOnConnectionProblem([](auto) {});
        for (int i = 0; i < 1000; ++i) {
            auto r = std::make_shared<RestAPI::AuthLiveRequest>();
            r->Request.tag = "queued_" + std::to_string(tag++);
            kit.net->AddRequest(r);
        }
    };
    fill();
    for (auto _ : state) {
        if (kit.net->QueuedCount() >= 1100) {
            state.PauseTiming();
            fill();
            state.ResumeTiming();
        }
        auto r = std::make_shared<RestAPI::AuthLiveRequest>();
        r->Request.tag = "added_" + std::to_string(tag++);
        kit.net->AddRequest(r);
    }
}
BENCHMARK(BM_AddToSuspendedQueueOf1000)->Unit(benchmark::kMicrosecond);

void BM_Drain1000EventsAgainstStandin(benchmark::State& state) {
    auto& server = KitTesting::StandinProcess::Get();
    server.Reset();
    Kit kit(server.url());
    // Signs in directly with the device id that Kit stored, so the events can carry a token from
    // the start; the server is reset before this, as a later reset could drop the account.
    auto reply = nlohmann::json::parse(server.Post("/auth/new_game", R"({"deviceId":"bench-device"})"));
    kit.net->SetAuthToken(reply["user"]["token"].get<std::string>());
    kit.harness->Step();
    double engineSeconds = 0;
    int64_t events = 0;
    for (auto _ : state) {
        std::shared_ptr<RestAPI::TrackSimpleEventRequest> last;
        for (int i = 0; i < 1000; ++i) last = Events::MorvekKitEvents::TrackSimpleEvent("game_start", Payload());
        const double start = kit.harness->realClock().Seconds();
        int frames = 0;
        // The queue counts as drained when the last event is complete. The frame limit ends the
        // wait if that never happens.
        while (!last->IsComplete && frames < 100000) {
            kit.harness->Step();
            ++frames;
        }
        // Taken from the harness's clock and not from the benchmark's timer: 1,000 events in 20 s
        // on that clock give 50 events per second, whatever the timed milliseconds say.
        engineSeconds += kit.harness->realClock().Seconds() - start;
        events += 1000;
        // Drops the log gathered during the drain, so it does not build up over iterations.
        Engine::Debug::Clear();
    }
    state.counters["events_per_s_at_30fps"] = engineSeconds > 0 ? static_cast<double>(events) / engineSeconds : 0;
    KitTesting::StandinProcess::Stop();
}
BENCHMARK(BM_Drain1000EventsAgainstStandin)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
