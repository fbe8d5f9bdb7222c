#pragma once
// Callbacks of the outside services, held until the frame's Services::Poll on the main thread, so
// that no callback runs inside the call that asked for it.
#include <cstddef>
#include <functional>
#include <vector>

namespace Engine {

class CallbackQueue {
public:
    // owner identifies who posted (Cancel drops its callbacks).
    void Post(const void* owner, std::function<void()> callback);
    // Drops every callback of owner not yet run, also those of a delivery under way.
    void Cancel(const void* owner);
    // Runs, in order, the callbacks posted before this call; those posted meanwhile wait for the
    // next Deliver. When a callback throws, the ones not yet run stay queued and the exception
    // goes on to the caller. A Deliver from inside a callback does nothing.
    void Deliver();
    size_t Pending() const;

private:
    struct Entry {
        const void* owner;
        std::function<void()> callback;
    };
    std::vector<Entry> pending_;
    std::vector<Entry> delivering_;
    size_t next_ = 0;
    bool inDelivery_ = false;
};

}  // namespace Engine
