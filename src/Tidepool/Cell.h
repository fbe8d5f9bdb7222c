#pragma once
// The writable observable value. A write equal to the current value does nothing; any other
// write sends Dirty (its listeners still read the old value), stores the value and tells the
// listeners at once, by priority and then in subscription order. A disposed cell reads T's
// default, notifies nobody and ignores writes.
#include <memory>
#include <mutex>
#include <utility>

#include "Tidepool/EmptyStream.h"
#include "Tidepool/EqualityChecker.h"
#include "Tidepool/ICell.h"
#include "Tidepool/Stream.h"
#include "Tidepool/ValueText.h"

namespace Tidepool {

template <class T>
class Cell final : public ICell<T> {
public:
    using Reaction = typename ICell<T>::Reaction;

    Cell() : dirtyStream_(std::make_unique<EmptyStream>()) {}

    T value() const override { return value_; }

    void set_value(const T& val) {
        if (disposed_) return;  // shared containers keep writing into cells their owner disposed
        if (checkEquality && GetEqualityChecker().Equals(value_, val)) return;
        T sent = val;  // the caller's value may live in a listener-changed place
        std::weak_ptr<const void> alive = this->Life();
        dirtyStream_->Send();
        if (alive.expired() || disposed_) return;  // a dirty listener destroyed or disposed the cell
        value_ = sent;
        if (update_) update_->Send(sent);
    }

    Disposable Bind(Reaction action, Priority p = Priority::Normal) override {
        action(value_);
        if (disposed_ || !action) return {};
        return Update().Listen(std::move(action), p);
    }

    Disposable ListenUpdates(Reaction reaction, Priority p = Priority::Normal) override {
        if (disposed_ || !reaction) return {};
        return Update().Listen(std::move(reaction), p);
    }

    EmptyStream* Dirty() override { return disposed_ ? nullptr : dirtyStream_.get(); }
    int graphLayer() const override { return 0; }
    bool Disposed() const override { return disposed_; }

    const EqualityChecker<T>& GetEqualityChecker() const override { return SharedChecker(); }

    void Dispose() override {
        if (disposed_) return;
        disposed_ = true;
        value_ = T{};
        // The stream objects stay until the cell goes: a listener may dispose the cell while one
        // of them is sending.
        if (update_) update_->Dispose();
        if (dirtyStream_) dirtyStream_->Dispose();
    }

    std::string ToString() const override { return detail::ValueText(value_); }

    // While set, a write equal to the current value is ignored; the system never clears it.
    bool checkEquality = true;

private:
    Stream<T>& Update() {
        if (!update_) update_ = std::make_unique<Stream<T>>();
        return *update_;
    }

    // One checker for every Cell<T>, made on first need; a failed construction stores nothing.
    static const EqualityChecker<T>& SharedChecker() {
        static std::mutex sync;
        static std::unique_ptr<EqualityChecker<T>> checker;
        std::lock_guard<std::mutex> lock(sync);
        if (!checker) checker = std::make_unique<EqualityChecker<T>>();
        return *checker;
    }

    std::unique_ptr<Stream<T>> update_;
    T value_{};
    std::unique_ptr<EmptyStream> dirtyStream_;
    bool disposed_ = false;
};

}  // namespace Tidepool
