#pragma once
// A derived, read-only cell. Its creator supplies `current` (the derived value) and `listen`
// (how a reaction subscribes to changes of it). Built over parents, it caches the value and is
// marked stale, and sends its own Dirty, whenever a parent is about to change; `current` then
// runs at the first read. The parents' dirty subscriptions hold the derived cell weakly: it
// lives as long as its owner and the subscriptions of its listeners keep it.
#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "Tidepool/EmptyStream.h"
#include "Tidepool/EqualityChecker.h"
#include "Tidepool/ICell.h"
#include "Tidepool/ValueText.h"

namespace Tidepool {

template <class T>
class AnonymousCell final : public ICell<T>, public std::enable_shared_from_this<AnonymousCell<T>> {
    struct Key {};

public:
    using Reaction = typename ICell<T>::Reaction;
    using ListenFn = std::function<Disposable(Reaction, Priority)>;
    using CurrentFn = std::function<T()>;

    explicit AnonymousCell(Key) : dirtyStream_(std::make_unique<EmptyStream>()) {}

    // Without parents: every read calls `current`.
    static std::shared_ptr<AnonymousCell> Create() { return std::make_shared<AnonymousCell>(Key{}); }

    // Over parents (none may be null): cached, invalidated by the parents' Dirty.
    static std::shared_ptr<AnonymousCell> Create(const std::vector<ICell<>*>& parents) {
        auto cell = Create();
        cell->doNotUseDirty_ = false;
        int layer = 0;
        for (ICell<>* parent : parents) {
            if (!parent) throw std::invalid_argument("parents");
            layer = std::max(layer, parent->graphLayer() + 1);
            if (EmptyStream* dirty = parent->Dirty())
                dirty->Listen(Callback<>(cell, &AnonymousCell::OnParentDirty), Priority::Normal);
        }
        cell->layer_ = layer;
        return cell;
    }

    ListenFn listen;
    CurrentFn current;

    T value() const override {
        if (disposed_ || !current) return T{};
        if (doNotUseDirty_) return current();
        if (!dirty_) return value_;
        value_ = current();
        dirty_ = false;
        return value_;
    }

    Disposable Bind(Reaction reaction, Priority p = Priority::Normal) override {
        reaction(value());
        return ListenUpdates(std::move(reaction), p);
    }

    Disposable ListenUpdates(Reaction reaction, Priority p = Priority::Normal) override {
        if (disposed_ || !listen) return {};
        ListenFn fn = listen;  // keep it while it runs
        return fn(std::move(reaction), p);
    }

    EmptyStream* Dirty() override { return disposed_ ? nullptr : dirtyStream_.get(); }
    int graphLayer() const override { return layer_; }
    void set_graphLayer(int layer) { layer_ = layer; }
    bool Disposed() const override { return disposed_; }
    bool IsStale() const { return dirty_; }

    const EqualityChecker<T>& GetEqualityChecker() const override {
        static std::mutex sync;
        static std::unique_ptr<EqualityChecker<T>> checker;  // separate from Cell<T>'s
        std::lock_guard<std::mutex> lock(sync);
        if (!checker) checker = std::make_unique<EqualityChecker<T>>();
        return *checker;
    }

    // The subscriptions to the parents remain; they find nothing to mark afterwards.
    void Dispose() override {
        if (disposed_) return;
        value_ = T{};
        disposed_ = true;
        listen = nullptr;
        current = nullptr;
        dirtyStream_->Dispose();
    }

    std::string ToString() const override { return detail::ValueText(value()); }

private:
    void OnParentDirty() {
        dirty_ = true;
        if (!disposed_) dirtyStream_->Send();
    }

    mutable bool dirty_ = true;
    mutable T value_{};
    std::unique_ptr<EmptyStream> dirtyStream_;
    bool doNotUseDirty_ = true;
    int layer_ = 0;
    bool disposed_ = false;
};

}  // namespace Tidepool
