/*
 * Implements nested coroutines that run under one shared RoutineState. A routine starts suspended;
 * awaiting another links the child to its parent and makes it the leaf, and the end of the child
 * hands control back to the parent. Wait awaitables suspend the coroutine and record in the state
 * what it waits for. The state pointer must be in the promise before the body first runs, since
 * the waits and the final suspend use it.
 */
#pragma once
// Routines: C++20 coroutines hosted by a behaviour, resumed by the player loop.
//   Engine::Routine Door::Shake() { co_await Engine::WaitForSeconds{0.5f}; }
//   StartRoutine(Shake());
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"

namespace Engine {

class Behaviour;

enum class WaitKind { None, NextFrame, Seconds, SecondsRealtime, EndOfFrame, FixedUpdate, Until, While };

struct RoutineState {
    // Weak, so a waiting routine does not keep its host alive.
    Ref<Behaviour> host;
    std::coroutine_handle<> top;    // owned: destroyed when the routine ends or stops
    std::coroutine_handle<> leaf;   // the innermost coroutine to resume
    WaitKind wait = WaitKind::None;
    double until = 0;               // seconds deadline (scaled or real)
    long long frame = 0;            // frame in which the wait began
    std::function<bool()> condition;
    bool running = false;
    bool stopped = false;
    bool done = false;
};

// Observes a routine without keeping its state alive; an expired state reads as not running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const {
        auto s = state_.lock();
        return s && !s->done && !s->stopped;
    }
    explicit operator bool() const { return IsRunning(); }
    std::shared_ptr<RoutineState> State() const { return state_.lock(); }

private:
    std::weak_ptr<RoutineState> state_;
};

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            // Returning the parent's handle resumes it directly without deepening the stack. The
            // leaf moves back first, so that after the parent's next wait it is the parent that
            // gets resumed.
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto& p = h.promise();
                if (p.continuation) {
                    p.state->leaf = p.continuation;
                    return p.continuation;
                }
                // The outermost routine has no parent: it is marked done and control returns to
                // whoever resumed it. Its frame stays suspended until its owner destroys it.
                p.state->done = true;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        // Kept in the promise instead of leaving through the resume call; for a nested routine
        // await_resume rethrows it inside the parent.
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = o.h_;
            o.h_ = nullptr;
        }
        return *this;
    }
    ~Routine() { Reset(); }
    // The caller takes over the frame and must destroy it, since the destructor no longer will.
    Handle Release() {
        auto h = h_;
        h_ = nullptr;
        return h;
    }
    bool Valid() const { return static_cast<bool>(h_); }

    // Awaiting a routine runs it nested, on the same host, until it ends.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) {
        // Runs once the parent has suspended. The child takes the parent's state, so its waits and
        // the stopped flag belong to the whole chain, and returning its handle starts it at once.
        auto& cp = h_.promise();
        cp.state = parent.promise().state;
        cp.continuation = parent;
        cp.state->leaf = h_;
        return h_;
    }
    void await_resume() {
        if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
    }

private:
    void Reset() {
        // When a temporary is awaited, the Routine lives in the parent's frame, so destroying the
        // outermost frame frees the nested ones too.
        if (h_) h_.destroy();
        h_ = nullptr;
    }
    Handle h_;
};

namespace detail {
// Base of the wait awaitables: records the wait in the routine's state.
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
    static void Record(RoutineState* s, WaitKind kind, double until, std::function<bool()> cond);
};
}  // namespace detail

// Resumes in the next frame's routine phase.
struct WaitForNextFrame : detail::WaitBase {
    void await_suspend(Routine::Handle h) const { Record(h.promise().state, WaitKind::NextFrame, 0, {}); }
};
// Scaled seconds; 0 or less still waits one frame.
struct WaitForSeconds : detail::WaitBase {
    float seconds = 0;
    explicit WaitForSeconds(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const;
};
struct WaitForSecondsRealtime : detail::WaitBase {
    float seconds = 0;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const;
};
struct WaitForEndOfFrame : detail::WaitBase {
    void await_suspend(Routine::Handle h) const { Record(h.promise().state, WaitKind::EndOfFrame, 0, {}); }
};
struct WaitForFixedUpdate : detail::WaitBase {
    void await_suspend(Routine::Handle h) const { Record(h.promise().state, WaitKind::FixedUpdate, 0, {}); }
};
struct WaitUntil : detail::WaitBase {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    // Passes a copy of the predicate, so the recorded wait does not depend on this awaiter.
    void await_suspend(Routine::Handle h) const { Record(h.promise().state, WaitKind::Until, 0, predicate); }
};
struct WaitWhile : detail::WaitBase {
    std::function<bool()> predicate;
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    void await_suspend(Routine::Handle h) const { Record(h.promise().state, WaitKind::While, 0, predicate); }
};

}  // namespace Engine
