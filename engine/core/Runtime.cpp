/*
 * Builds and tears down an engine instance and drives its frame in a fixed order: loads, clocks,
 * input, fixed steps, updates, routines and tasks, modules, late updates, rendering, end-of-frame
 * routines. Destroys requested along the way are flushed at set points between phases. Runtimes
 * nest: each remembers the one it replaced as current and restores it at the end, so they must be
 * destroyed in reverse order of creation.
 */
#include "engine/core/Runtime.h"

#include <algorithm>

#include "engine/core/Guarded.h"

namespace Engine {

namespace {
Runtime* g_current = nullptr;
}  // namespace

Runtime* Runtime::Current() { return g_current; }

namespace {
// Starts at 1, so 0 is never a runtime's serial.
uint64_t NextSerial() {
    static uint64_t next = 0;
    return ++next;
}
}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : serial_(NextSerial()), options_(std::move(options)), scenes_(*this), objects_(*this), scheduler_(*this) {
    // A clock passed in the options is borrowed and must outlive the runtime.
    if (options_.realClock) realClock_ = options_.realClock;
    else {
        ownedRealClock_ = std::make_unique<SystemRealClock>();
        realClock_ = ownedRealClock_.get();
    }
    if (options_.wallClock) wallClock_ = options_.wallClock;
    else {
        ownedWallClock_ = std::make_unique<SystemWallClock>();
        wallClock_ = ownedWallClock_.get();
    }
    random_.seed(options_.randomSeed);
    time_.fixedDeltaTime = options_.fixedDeltaTime;
    lastRealSeconds_ = realClock_->Seconds();
    Debug::SetEcho(options_.echoLog);
    // Becomes current only now, once the clocks and the generator are ready for callers of
    // Current().
    previous_ = g_current;
    g_current = this;
}

Runtime::~Runtime() {
    if (!quitDone_) {
        // Objects get their disable and destroy messages so that they leave static registries.
        scenes_.UnloadAll();
        objects_.FlushDestroys();
    }
    // Modules shut down while still in the list and while this runtime is current, so OnShutdown
    // can reach both.
    for (auto& m : modules_) m->OnShutdown();
    scheduler_.Shutdown();
    objects_.Clear();
    modules_.clear();
    g_current = previous_;
}

void Runtime::Guard(const char* where, Object* who, const std::function<void()>& fn) { Guarded(where, who, fn); }

// ---------------------------------------------------------------- frame

void Runtime::Frame(float frameSeconds) {
    if (frameSeconds < 0) frameSeconds = 0;
    time_.frameCount++;
    objects_.FlushDestroys();  // requested between frames
    scenes_.ProcessSceneLoads();
    objects_.FlushDestroys();  // duplicates removed in Awake never start

    double now = realClock_->Seconds();
    lastRealSeconds_ = now;
    time_.realtimeSinceStartup = now;
    // The cap limits scaled time only. With a maximum of 0.1 and a time scale of 2, a 0.5 s frame
    // advances time by 0.2 and unscaledTime by 0.5.
    float capped = std::min(frameSeconds, time_.maximumDeltaTime);
    time_.unscaledDeltaTime = frameSeconds;
    time_.unscaledTime += frameSeconds;
    time_.deltaTime = capped * time_.timeScale;
    time_.frameDeltaTime = time_.deltaTime;
    time_.time += time_.deltaTime;

    for (auto& m : modules_) Guard("input", nullptr, [&] { m->OnInput(); });

    // Fixed steps catch up with the scaled clock; none at time scale 0.
    if (time_.timeScale > 0) {
        fixedAccumulator_ += time_.deltaTime;
        int guard = 0;
        // An accumulator of 0.05 with a step of 0.02 runs two steps and carries 0.01 to the next
        // frame. The 1e-7 keeps rounding from delaying a step that is due. At most 64 steps run
        // per frame; the rest stays in the accumulator.
        while (fixedAccumulator_ + 1e-7 >= time_.fixedDeltaTime && guard++ < 64) {
            fixedAccumulator_ -= time_.fixedDeltaTime;
            time_.inFixedStep = true;
            // Code that reads deltaTime during a fixed step gets the step length; the frame's
            // value is put back after each step.
            time_.deltaTime = time_.fixedDeltaTime;
            time_.fixedTime += time_.fixedDeltaTime;
            objects_.RunPendingStarts();
            objects_.RunPhase(ObjectRegistry::Phase::Fixed);
            objects_.FlushDestroys();
            for (auto& m : modules_) Guard("physics", nullptr, [&] { m->OnFixedStep(time_.fixedDeltaTime); });
            objects_.FlushDestroys();
            scheduler_.ResumeRoutines(WaitKind::FixedUpdate);
            objects_.FlushDestroys();
            time_.inFixedStep = false;
            time_.deltaTime = time_.frameDeltaTime;
        }
    }

    objects_.RunPendingStarts();
    objects_.RunPhase(ObjectRegistry::Phase::Update);
    objects_.FlushDestroys();

    scheduler_.ResumeRoutines(WaitKind::NextFrame);
    scheduler_.RunDelayedInvokes();
    scheduler_.ResumeTasks();
    for (auto& m : modules_) Guard("poll", nullptr, [&] { m->OnPoll(); });
    objects_.FlushDestroys();

    for (auto& m : modules_) Guard("agents", nullptr, [&] { m->OnAgents(time_.deltaTime); });
    objects_.FlushDestroys();
    for (auto& m : modules_) Guard("animation", nullptr, [&] { m->OnAnimate(time_.deltaTime); });
    objects_.FlushDestroys();

    // Run again so that behaviours added since the update phase can start before the late phase.
    objects_.RunPendingStarts();
    objects_.RunPhase(ObjectRegistry::Phase::Late);
    objects_.FlushDestroys();

    for (auto& m : modules_) Guard("camera", nullptr, [&] { m->OnCameraPlacement(); });
    for (auto& m : modules_) Guard("render", nullptr, [&] { m->OnRender(); });
    objects_.FlushDestroys();

    scheduler_.ResumeRoutines(WaitKind::EndOfFrame);
    objects_.FlushDestroys();
}


// ---------------------------------------------------------------- application

void Runtime::SetFocus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    // Handlers may add, disable or destroy behaviours, so the loop runs over a copy and tests each
    // one for life just before its call.
    auto snapshot = objects_.ActiveBehaviours();
    for (Behaviour* b : snapshot)
        if (b->IsAlive()) Guard("OnApplicationFocus", b, [b, focused] { b->OnApplicationFocus(focused); });
}

// Unlike SetFocus, repeated calls with the same value send the message again.
void Runtime::SetPaused(bool paused) {
    auto snapshot = objects_.ActiveBehaviours();
    for (Behaviour* b : snapshot)
        if (b->IsAlive()) Guard("OnApplicationPause", b, [b, paused] { b->OnApplicationPause(paused); });
    applicationPaused.Invoke(paused);
}

void Runtime::Quit() {
    if (quitDone_) return;
    auto snapshot = objects_.ActiveBehaviours();
    for (Behaviour* b : snapshot)
        if (b->IsAlive()) Guard("OnApplicationQuit", b, [b] { b->OnApplicationQuit(); });
    applicationQuitting.Invoke();
    // Unloading follows the quit messages, so handlers still find their scenes. Modules stay until
    // the destructor.
    scenes_.UnloadAll();
    objects_.FlushDestroys();
    quitDone_ = true;
}


void Runtime::AddModule(std::unique_ptr<EngineModule> m) { modules_.push_back(std::move(m)); }

// Free fronts
GameObject* Instantiate(GameObject* original, Transform* parent, bool worldPositionStays) {
    return Runtime::Current()->Instantiate(original, parent, worldPositionStays);
}
GameObject* Instantiate(GameObject* original, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    return Runtime::Current()->Instantiate(original, position, rotation, parent);
}

}  // namespace Engine
