/*
 * Hands a suspending coroutine's wait to the current runtime, along with the routine state found
 * in its promise; with no current runtime nothing is recorded.
 */
#include "engine/core/Routine.h"

#include "engine/core/Runtime.h"

namespace Engine {

void detail::WaitBase::Record(RoutineState* s, WaitKind kind, double seconds, std::function<bool()> cond) {
    if (auto* rt = Runtime::Current()) rt->RecordWait(s, kind, seconds, std::move(cond));
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    Record(h.promise().state, WaitKind::Seconds, seconds, {});
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    Record(h.promise().state, WaitKind::SecondsRealtime, seconds, {});
}

}  // namespace Engine
