#pragma once
// The handle a subscribing operation returns. Dispose ends the subscription. A handle of a
// stream subscription points at a pooled record that is reused once disposed; the handle
// remembers the record's generation, so disposing a copy that is stale (the record has since
// been handed to another subscriber) does nothing.
#include <cstdint>
#include <memory>

#include "Tidepool/IDisposable.h"

namespace Tidepool {

namespace detail {
// A reusable subscription record; its generation moves on every time it is disposed.
class PooledHandle {
public:
    virtual ~PooledHandle() = default;
    virtual void DisposeGeneration(uint32_t generation) = 0;
    uint32_t Generation() const { return generation_; }

protected:
    uint32_t generation_ = 0;
};
}  // namespace detail

class Disposable {
public:
    Disposable() = default;
    Disposable(std::shared_ptr<detail::PooledHandle> pooled, uint32_t generation)
        : pooled_(std::move(pooled)), generation_(generation) {}
    explicit Disposable(std::shared_ptr<IDisposable> object) : object_(std::move(object)) {}

    // Ends the subscription; an empty or stale handle does nothing. The handle is empty afterwards.
    void Dispose() {
        auto pooled = std::move(pooled_);
        auto object = std::move(object_);
        pooled_.reset();
        object_.reset();
        if (pooled) pooled->DisposeGeneration(generation_);
        else if (object) object->Dispose();
    }

    bool IsEmpty() const { return !pooled_ && !object_; }
    explicit operator bool() const { return !IsEmpty(); }

    // The disposable object behind a handle of the object kind (a join handle), or null.
    IDisposable* Object() const { return object_.get(); }

    bool operator==(const Disposable& o) const {
        return pooled_ == o.pooled_ && generation_ == o.generation_ && object_ == o.object_;
    }

private:
    std::shared_ptr<detail::PooledHandle> pooled_;
    uint32_t generation_ = 0;
    std::shared_ptr<IDisposable> object_;
};

}  // namespace Tidepool
