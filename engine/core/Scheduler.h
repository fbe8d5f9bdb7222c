#pragma once
// The runtime's deferred work: routines (resumed by what they wait for at the loop's points),
// tasks waiting on real-time delays, and delayed operation calls (Behaviour::Invoke).
#include <coroutine>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Engine {

class Behaviour;
class Runtime;

class Scheduler {
public:
    explicit Scheduler(Runtime& rt);
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    RoutineHandle StartRoutine(Behaviour* host, Routine routine);
    void StopRoutine(const RoutineHandle& h);
    void StopRoutinesOf(Behaviour* host);
    void RecordWait(RoutineState* s, WaitKind kind, double seconds, std::function<bool()> cond);
    // Resumes the routines whose wait is met at this point of the loop.
    void ResumeRoutines(WaitKind kindFilter);

    void ScheduleTaskDelay(std::coroutine_handle<> h, double realSeconds);
    void TaskFrameCreated(std::coroutine_handle<> h) { taskFrames_.insert(h.address()); }
    void TaskFrameDestroyed(std::coroutine_handle<> h) { taskFrames_.erase(h.address()); }
    void ResumeTasks();

    void InvokeLater(Behaviour* b, const std::string& op, float delay);
    void CancelInvokes(Behaviour* b);
    void RunDelayedInvokes();

    // Frees every routine and every task frame still waiting; none resumes again.
    void Shutdown();

private:
    void ResumeRoutine(const std::shared_ptr<RoutineState>& s);

    Runtime& rt_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    struct TaskWait {
        std::coroutine_handle<> h;
        double at;
        long long frame;
    };
    std::vector<TaskWait> taskWaits_;
    std::set<void*> taskFrames_;

    struct DelayedInvoke {
        Ref<Behaviour> target;
        std::string op;
        double at;
    };
    std::vector<DelayedInvoke> invokes_;
};

}  // namespace Engine
