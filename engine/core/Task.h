/*
 * Implements eager coroutines whose outcome lives in a shared TaskState rather than in the
 * coroutine frame. The promise writes the value or exception there, the Task reads it, and the
 * frame destroys itself at the end. Awaiting an unfinished Task stores the awaiting coroutine as
 * continuation, which the final suspend resumes directly. Frames are announced to the runtime on
 * creation and destruction so it can free those left waiting at shutdown.
 */
#pragma once
// Main-thread tasks for code with no host behaviour (static services, the backend kits).
// A task runs at once up to its first wait; Delay waits on the real clock; waiting tasks are
// resumed once a frame after the routines. No threads are involved.
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

namespace detail {
void TaskFrameCreated(std::coroutine_handle<> h);
void TaskFrameDestroyed(std::coroutine_handle<> h);
void TaskScheduleDelay(std::coroutine_handle<> h, double realSeconds);

// Has room for one continuation, so an unfinished task may be awaited by one coroutine at a time.
struct TaskStateBase {
    bool done = false;
    std::exception_ptr error;
    std::coroutine_handle<> continuation;
};
template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

// The state is a shared pointer because the Task may be read long after the frame is gone, and the
// Task may be dropped while the coroutine still runs.
template <class T, class Derived>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    TaskPromiseBase() { TaskFrameCreated(std::coroutine_handle<Derived>::from_promise(static_cast<Derived&>(*this))); }
    ~TaskPromiseBase() { TaskFrameDestroyed(std::coroutine_handle<Derived>::from_promise(static_cast<Derived&>(*this))); }
    // No initial suspend: the body starts inside the call that creates the task.
    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        // Takes the state and continuation out of the promise first, since destroy() frees the
        // promise with the frame. Returning the continuation transfers control to it without
        // growing the stack; the no-op handle returns to whoever resumed this task.
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Derived> h) noexcept {
            auto st = h.promise().state;
            st->done = true;
            auto cont = st->continuation;
            h.destroy();
            return cont ? cont : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    // The exception is held until the task is awaited; for a task nobody awaits it shows only
    // through IsFaulted.
    void unhandled_exception() { state->error = std::current_exception(); }
};
}  // namespace detail

template <class T = void>
class Task {
public:
    struct promise_type : detail::TaskPromiseBase<T, promise_type> {
        Task get_return_object() { return Task{this->state}; }
        template <class U>
        void return_value(U&& v) {
            this->state->value = std::forward<U>(v);
        }
    };
    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> s) : state_(std::move(s)) {}
    bool IsCompleted() const { return state_ && state_->done; }
    bool IsFaulted() const { return state_ && state_->error; }
    // Requires a task that completed without an error, as the optional is read unchecked.
    const T& Result() const { return *state_->value; }

    bool await_ready() const noexcept { return !state_ || state_->done; }
    void await_suspend(std::coroutine_handle<> h) { state_->continuation = h; }
    // Rethrows the task's exception in the awaiting coroutine. The value is copied out, so
    // Result() stays usable afterwards.
    T await_resume() {
        if (state_->error) std::rethrow_exception(state_->error);
        return *state_->value;
    }

private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

template <>
class Task<void> {
public:
    struct promise_type : detail::TaskPromiseBase<void, promise_type> {
        Task get_return_object() { return Task{this->state}; }
        void return_void() {}
    };
    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<void>> s) : state_(std::move(s)) {}
    bool IsCompleted() const { return state_ && state_->done; }
    bool IsFaulted() const { return state_ && state_->error; }

    bool await_ready() const noexcept { return !state_ || state_->done; }
    void await_suspend(std::coroutine_handle<> h) { state_->continuation = h; }
    void await_resume() {
        if (state_->error) std::rethrow_exception(state_->error);
    }

private:
    std::shared_ptr<detail::TaskState<void>> state_;
};

// co_await Delay(ms): real-clock milliseconds; resumed in a later frame's task phase.
struct Delay {
    int milliseconds = 0;
    explicit Delay(int ms) : milliseconds(ms) {}
    bool await_ready() const noexcept { return false; }
    // Converts to seconds: 1500 becomes 1.5.
    void await_suspend(std::coroutine_handle<> h) const { detail::TaskScheduleDelay(h, milliseconds / 1000.0); }
    void await_resume() const noexcept {}
};
// co_await NextFrameTask{}: resumed in the next frame's task phase.
struct NextFrameTask {
    bool await_ready() const noexcept { return false; }
    // A zero delay is due at once by the clock, so the scheduler's later-frame test alone decides
    // when it resumes.
    void await_suspend(std::coroutine_handle<> h) const { detail::TaskScheduleDelay(h, 0); }
    void await_resume() const noexcept {}
};

// A value someone sets later; awaiters resume when it is set (on the main thread).
template <class T>
class TaskCompletionSource {
    // Shared by copies of the source and by its awaiters, so a waiting coroutine does not depend
    // on the source object staying alive.
    struct Shared {
        std::optional<T> value;
        std::vector<std::coroutine_handle<>> waiters;
    };

public:
    TaskCompletionSource() : s_(std::make_shared<Shared>()) {}
    // The first value wins; later calls return false and change nothing. Waiters run inside this
    // call, before it returns.
    bool TrySetResult(T v) {
        if (s_->value) return false;
        s_->value = std::move(v);
        // The value is stored before this point because resumed waiters read it. The list is moved
        // out so the loop does not depend on shared state that resumed code can reach.
        auto waiters = std::move(s_->waiters);
        for (auto h : waiters) h.resume();
        return true;
    }
    bool IsSet() const { return s_->value.has_value(); }
    struct Awaiter {
        std::shared_ptr<typename TaskCompletionSource::Shared> s;
        bool await_ready() const noexcept { return s->value.has_value(); }
        void await_suspend(std::coroutine_handle<> h) { s->waiters.push_back(h); }
        T await_resume() { return *s->value; }
    };
    Awaiter Wait() const { return Awaiter{s_}; }

private:
    std::shared_ptr<Shared> s_;
};

}  // namespace Engine
