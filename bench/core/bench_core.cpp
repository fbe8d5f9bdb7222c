// One frame of the player loop over 1,000 objects with 3 behaviours each; and over 100, 1,000
// and 10,000 objects with 3 behaviours of which one overrides Update.
#include <benchmark/benchmark.h>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"

namespace {

// A cheap Update that touches no other object, so little is added to the cost of the call itself.
class Spin : public Engine::Behaviour {
public:
    float angle = 0;
    void Update() override { angle += Engine::Time::deltaTime(); }
};
// Writes the transform on every Update, so the cost of moving an object is part of the measure.
class Drift : public Engine::Behaviour {
public:
    void Update() override {
        auto* t = transform();
        t->set_localPosition(t->localPosition() + Engine::Vector3(0, 0, 0.001f));
    }
};
class Idle : public Engine::Behaviour {};

void BM_FrameThousandObjects(benchmark::State& state) {
    Engine::ManualRealClock clock;
    Engine::RuntimeOptions o;
    // Real time is moved by hand in step with the frames, so the machine's speed does not change
    // it. The clock is declared before rt, which is given its address, and so outlives it.
    o.realClock = &clock;
    Engine::Runtime rt(o);
    for (int i = 0; i < 1000; ++i) {
        auto* go = Engine::GameObject::Create("o" + std::to_string(i));
        go->AddComponent<Spin>();
        go->AddComponent<Drift>();
        go->AddComponent<Idle>();
    }
    // One frame before the timed loop keeps first-frame work out of the measure.
    rt.Frame(1 / 60.0f);
    for (auto _ : state) {
        clock.Advance(1 / 60.0);
        rt.Frame(1 / 60.0f);
    }
    state.SetLabel("one frame, 3,000 behaviours");
}
BENCHMARK(BM_FrameThousandObjects)->Unit(benchmark::kMicrosecond);

class Quiet : public Engine::Behaviour {};
// Overrides Awake but not Update, so it adds a behaviour without per-frame code of its own.
class Still : public Engine::Behaviour {
public:
    int value = 0;
    void Awake() override { value = 1; }
};

// With Arg 1000 there are 3,000 behaviours and 1,000 Update overrides, against 2,000 overrides
// among as many behaviours in BM_FrameThousandObjects.
void BM_FrameObjectsOneUpdate(benchmark::State& state) {
    Engine::ManualRealClock clock;
    Engine::RuntimeOptions o;
    o.realClock = &clock;
    Engine::Runtime rt(o);
    for (int64_t i = 0; i < state.range(0); ++i) {
        auto* go = Engine::GameObject::Create("o" + std::to_string(i));
        go->AddComponent<Spin>();
        go->AddComponent<Quiet>();
        go->AddComponent<Still>();
    }
    rt.Frame(1 / 60.0f);
    for (auto _ : state) {
        clock.Advance(1 / 60.0);
        rt.Frame(1 / 60.0f);
    }
    state.SetLabel("3 behaviours an object, one with Update");
}
BENCHMARK(BM_FrameObjectsOneUpdate)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
