/*
 * Forwards task frame bookkeeping and delays to the current runtime; with no runtime they are
 * dropped, so such a delay is not recorded.
 */
#include "engine/core/Task.h"

#include "engine/core/Runtime.h"

namespace Engine::detail {

void TaskFrameCreated(std::coroutine_handle<> h) {
    if (auto* rt = Runtime::Current()) rt->TaskFrameCreated(h);
}
void TaskFrameDestroyed(std::coroutine_handle<> h) {
    if (auto* rt = Runtime::Current()) rt->TaskFrameDestroyed(h);
}
void TaskScheduleDelay(std::coroutine_handle<> h, double realSeconds) {
    if (auto* rt = Runtime::Current()) rt->ScheduleTaskDelay(h, realSeconds);
}

}  // namespace Engine::detail
