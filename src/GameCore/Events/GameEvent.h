#pragma once
// A typed event: an ordered list of callbacks, all called by Invoke in subscription order.
// Subscribe appends (twice subscribed, twice called); UnSubscribe removes the last equal
// callback (same receiver and operation, or the same closure). The list is copied on write: a
// raise walks the list as it was when the raise began, so a callback removed meanwhile is still
// called by that raise (unless its receiver has been destroyed: dead receivers are skipped).
// Invoke catches nothing.
#include <memory>
#include <utility>
#include <vector>

#include "Tidepool/Delegate.h"

namespace GameCore {

// The callbacks the game passes around: Action<> takes nothing, Action<int> an int.
template <class... Args>
using Action = Tidepool::Callback<Args...>;

template <class... Args>
class GameEvent {
public:
    using Handler = Tidepool::Callback<Args...>;

    constexpr GameEvent() = default;
    GameEvent(const GameEvent&) = delete;
    GameEvent& operator=(const GameEvent&) = delete;

    void Subscribe(Handler callback) {
        if (!callback) return;
        auto next = std::make_shared<std::vector<Handler>>();
        if (action_) {
            next->reserve(action_->size() + 1);
            for (auto& h : *action_)
                if (h.IsLive()) next->push_back(h);
        }
        next->push_back(std::move(callback));
        action_ = std::move(next);
    }

    void UnSubscribe(const Handler& callback) {
        if (!action_ || !callback) return;
        auto next = std::make_shared<std::vector<Handler>>();
        next->reserve(action_->size());
        for (auto& h : *action_)
            if (h.IsLive()) next->push_back(h);
        for (auto it = next->rbegin(); it != next->rend(); ++it)
            if (*it == callback) {
                next->erase(std::next(it).base());
                break;
            }
        action_ = next->empty() ? nullptr : std::move(next);
    }

    // The `action +=` and `action -=` forms some callers use.
    GameEvent& operator+=(Handler callback) {
        Subscribe(std::move(callback));
        return *this;
    }
    GameEvent& operator-=(const Handler& callback) {
        UnSubscribe(callback);
        return *this;
    }

    void Invoke(const Args&... args) const {
        auto list = action_;  // the raise works on the list current at its start
        if (!list) return;
        for (const Handler& h : *list) h(args...);
    }

    // Drops every callback (the game's statics go back to their first state).
    void Clear() { action_.reset(); }

    // The current callbacks in subscription order (dead receivers left out).
    std::vector<Handler> GetInvocationList() const {
        std::vector<Handler> out;
        if (action_)
            for (auto& h : *action_)
                if (h.IsLive()) out.push_back(h);
        return out;
    }

private:
    std::shared_ptr<const std::vector<Handler>> action_;
};

}  // namespace GameCore
