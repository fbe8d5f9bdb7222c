#pragma once
// Sends values to the reactions subscribed to it, synchronously: Send returns once every
// reaction has run. Its reactor stores the reactions by priority.
#include <memory>
#include <utility>

#include "Tidepool/Delegate.h"
#include "Tidepool/Disposable.h"
#include "Tidepool/Priority.h"
#include "Tidepool/Reactor.h"

namespace Tidepool {

template <class T>
class Stream {
public:
    using Reaction = Callback<T>;

    Stream() : observer_(std::make_shared<Reactor<T>>()) {}
    virtual ~Stream() = default;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    // One notification pass; nothing once disposed.
    void Send(const T& value) {
        auto reactor = observer_;  // a reaction may dispose this stream meanwhile
        if (reactor) reactor->React(value);
    }

    Disposable Listen(Reaction action, Priority p = Priority::Normal) {
        if (!observer_ || !action) return {};
        return observer_->AddReaction(std::move(action), p);
    }

    // An action without the value: wrapped in a reaction that ignores it; the handle stands for
    // the wrapper.
    Disposable Listen(Callback<> action, Priority p = Priority::Normal) {
        if (!observer_ || !action) return {};
        Reaction wrapper([action](T) { action(); });
        return observer_->AddReaction(std::move(wrapper), p);
    }

    // Drops the reactor; handles given out before stay valid and may still be disposed.
    virtual void Dispose() { observer_.reset(); }

    bool IsDisposed() const { return observer_ == nullptr; }
    const std::shared_ptr<Reactor<T>>& observer() const { return observer_; }

private:
    std::shared_ptr<Reactor<T>> observer_;
};

}  // namespace Tidepool
