/*
 * Keeps three queues of suspended work and resumes what is due when the loop calls ResumeRoutines,
 * ResumeTasks or RunDelayedInvokes. A routine runs inside ResumeRoutine until it suspends, and
 * RecordWait notes what it waits for; the next matching pass picks it up. Routines are listed both
 * here and on their host, and both lists are updated together. Passes work from copies or split
 * lists, because resumed code may start, stop or schedule more work.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

Scheduler::Scheduler(Runtime& rt) : rt_(rt) {}

void Scheduler::Shutdown() {
    for (auto& r : routines_) {
        r->stopped = true;
        if (r->top) r->top.destroy();
        r->top = nullptr;
    }
    routines_.clear();
    // Tasks still waiting never resume; their frames are released here.
    while (!taskFrames_.empty()) {
        void* addr = *taskFrames_.begin();
        taskFrames_.erase(taskFrames_.begin());
        std::coroutine_handle<>::from_address(addr).destroy();
    }
    // These handles point into the frames just destroyed, so they must go as well.
    taskWaits_.clear();
}

// Runs the routine at once up to its first wait. An invalid routine, or a host that is dead or
// inactive, gives an empty handle and nothing is registered.
RoutineHandle Scheduler::StartRoutine(Behaviour* host, Routine routine) {
    if (!routine.Valid()) return {};
    if (!Alive(host) || !host->gameObject()->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" +
                        (host ? host->name() : std::string("?")) + "' is inactive!");
        return {};
    }
    auto s = std::make_shared<RoutineState>();
    s->host.Reset(host);
    // Release hands the coroutine frame over to the scheduler, which from here on must destroy it
    // through top.
    auto h = routine.Release();
    h.promise().state = s.get();
    s->top = h;
    s->leaf = h;
    // Both lists are filled before the first step, since a routine that finishes in that step is
    // removed from both by ResumeRoutine.
    routines_.push_back(s);
    host->routines_.push_back(s);
    ResumeRoutine(s);
    return RoutineHandle(s);
}

void Scheduler::ResumeRoutine(const std::shared_ptr<RoutineState>& s) {
    if (s->stopped || s->done) return;
    // The old wait is cleared before resuming, because the routine records its next one while it
    // runs.
    s->wait = WaitKind::None;
    s->condition = nullptr;
    // While running is set, StopRoutine marks the routine but does not destroy the frame that is
    // executing.
    s->running = true;
    s->leaf.resume();
    s->running = false;
    if (s->done && s->top) {
        // The typed handle is needed to reach the promise, where an exception that escaped the
        // routine is kept. It has to be read before the frame is destroyed below.
        auto top = Routine::Handle::from_address(s->top.address());
        if (auto err = top.promise().error) {
            try {
                std::rethrow_exception(err);
            } catch (const std::exception& e) {
                Debug::LogException("routine of '" + (s->host ? s->host->name() : std::string("?")) + "'", e);
            } catch (...) {
                Debug::LogException("routine");
            }
        }
    }
    // Shared ending for a routine that finished and one stopped during its own step. The caller's
    // shared pointer keeps the state valid while it leaves both lists.
    if (s->done || s->stopped) {
        if (s->top) s->top.destroy();
        s->top = nullptr;
        s->stopped = true;
        routines_.erase(std::remove(routines_.begin(), routines_.end(), s), routines_.end());
        if (Behaviour* h = s->host.get()) {
            auto& list = h->routines_;
            list.erase(std::remove(list.begin(), list.end(), s), list.end());
        }
    }
}

void Scheduler::StopRoutine(const RoutineHandle& handle) {
    auto s = handle.State();
    if (!s || s->stopped || s->done) return;
    s->stopped = true;
    if (s->running) return;  // released when its current step returns
    if (s->top) s->top.destroy();
    s->top = nullptr;
    routines_.erase(std::remove(routines_.begin(), routines_.end(), s), routines_.end());
    if (Behaviour* h = s->host.get()) {
        auto& list = h->routines_;
        list.erase(std::remove(list.begin(), list.end(), s), list.end());
    }
}

void Scheduler::StopRoutinesOf(Behaviour* host) {
    // A copy, because StopRoutine erases from host->routines_.
    auto list = host->routines_;
    for (auto& s : list) StopRoutine(RoutineHandle(s));
}

// Stores the current frame so that per-frame waits resume in a later one. A 0.5 second wait made
// at game time 2.0 sets until to 2.5; the realtime kind adds to the real clock instead, so
// timeScale does not affect it.
void Scheduler::RecordWait(RoutineState* s, WaitKind kind, double seconds, std::function<bool()> cond) {
    s->wait = kind;
    s->frame = rt_.time().frameCount;
    s->condition = std::move(cond);
    if (kind == WaitKind::Seconds) s->until = rt_.time().time + seconds;
    else if (kind == WaitKind::SecondsRealtime) s->until = rt_.realClock().Seconds() + seconds;
}

void Scheduler::ResumeRoutines(WaitKind filter) {
    // Routines started during this pass are not in the snapshot, and one that waits again is
    // visited once, so neither runs twice in the same pass.
    auto snapshot = routines_;
    double real = rt_.realClock().Seconds();
    for (auto& s : snapshot) {
        if (s->stopped || s->done || s->running) continue;
        bool ready = false;
        // Fixed-step and end-of-frame waits ignore this test and can resume within the frame that
        // recorded them.
        bool later = rt_.time().frameCount > s->frame;
        switch (s->wait) {
            case WaitKind::FixedUpdate: ready = filter == WaitKind::FixedUpdate; break;
            case WaitKind::EndOfFrame: ready = filter == WaitKind::EndOfFrame; break;
            case WaitKind::NextFrame: ready = filter == WaitKind::NextFrame && later; break;
            // The small tolerance lets a wait end on the intended frame when summed frame times
            // fall just short: 2.499995 passes for an until of 2.5.
            case WaitKind::Seconds: ready = filter == WaitKind::NextFrame && later && rt_.time().time + 1e-5 >= s->until; break;
            case WaitKind::SecondsRealtime: ready = filter == WaitKind::NextFrame && later && real + 1e-5 >= s->until; break;
            case WaitKind::Until:
            case WaitKind::While:
                if (filter == WaitKind::NextFrame && later) {
                    bool value = false;
                    bool threw = false;
                    try {
                        value = s->condition ? s->condition() : true;
                    } catch (const std::exception& e) {
                        Debug::LogException("routine condition", e);
                        threw = true;
                    }
                    if (threw) {
                        // A condition that throws ends its routine, so the error is not logged
                        // again on later frames.
                        StopRoutine(RoutineHandle(s));
                        continue;
                    }
                    ready = s->wait == WaitKind::Until ? value : !value;
                }
                break;
            case WaitKind::None: break;
        }
        if (ready) ResumeRoutine(s);
    }
}

void Scheduler::ScheduleTaskDelay(std::coroutine_handle<> h, double realSeconds) {
    taskWaits_.push_back({h, rt_.realClock().Seconds() + realSeconds, rt_.time().frameCount});
}

// Splits the waits before resuming any, so a task that delays again lands in the new taskWaits_
// and is not touched in this pass. The frame test makes even a zero delay last until a later
// frame.
void Scheduler::ResumeTasks() {
    double real = rt_.realClock().Seconds();
    std::vector<TaskWait> due;
    std::vector<TaskWait> keep;
    for (auto& w : taskWaits_) {
        if (rt_.time().frameCount > w.frame && real + 1e-5 >= w.at) due.push_back(w);
        else keep.push_back(w);
    }
    taskWaits_ = std::move(keep);
    for (auto& w : due)
        if (taskFrames_.count(w.h.address()) || true) w.h.resume();
}

void Scheduler::InvokeLater(Behaviour* b, const std::string& op, float delay) {
    // A negative delay counts as zero. The operation name is not checked until the call is due.
    invokes_.push_back({Ref<Behaviour>(b), op, rt_.time().time + std::max(0.0f, delay)});
}

// Also sweeps out entries whose target no longer exists.
void Scheduler::CancelInvokes(Behaviour* b) {
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                  [b](const DelayedInvoke& d) { return d.target.get() == b || !d.target; }),
                   invokes_.end());
}

void Scheduler::RunDelayedInvokes() {
    std::vector<DelayedInvoke> due;
    std::vector<DelayedInvoke> keep;
    for (auto& d : invokes_) {
        if (!d.target) continue;
        if (rt_.time().time + 1e-5 >= d.at) due.push_back(d);
        else keep.push_back(d);
    }
    invokes_ = std::move(keep);
    for (auto& d : due)
        if (Behaviour* b = d.target.get())
            Runtime::Guard("Invoke", b, [&] {
                if (!InvokeOperation(b, d.op, OpArg{}))
                    Debug::LogError("Invoke: '" + d.op + "' is not an operation of '" + b->name() + "'");
            });
}

}  // namespace Engine
