#pragma once
#include <mutex>

namespace Tidepool {

// Base of every Reactor<T>. The one lock shared by all reactors guards the handle pools
// (taking a handle, and a handle's dispose with the removal of its reaction). Everything runs
// on the main thread; the lock keeps the pools consistent should that ever change.
class ReactorBase {
public:
    virtual ~ReactorBase() = default;
    static std::recursive_mutex& Sync();
};

}  // namespace Tidepool
