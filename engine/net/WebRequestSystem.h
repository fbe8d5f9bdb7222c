#pragma once
// Owns the transfer machinery of all web requests. The engine runtime calls Poll once per frame on
// the main thread; every request progresses there and completion callbacks run there.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/net/NetworkStatus.h"

namespace Engine {

class WebRequest;

class WebRequestSystem {
public:
    WebRequestSystem();
    // Requests still under way are aborted (their error says so); they may outlive the system.
    ~WebRequestSystem();
    WebRequestSystem(const WebRequestSystem&) = delete;
    WebRequestSystem& operator=(const WebRequestSystem&) = delete;

    // The system requests are sent on by default: the current runtime's (its net module sets it);
    // nullptr when none.
    static WebRequestSystem* Current();
    static void SetCurrent(WebRequestSystem* system);

    // Progresses every request without blocking, then runs the callbacks of those that finished.
    // Must not be called from inside one of those callbacks (such a call does nothing).
    void Poll();
    // Requests under way.
    size_t ActiveCount() const;
    // While requests are under way, blocks until one of them finished or maxMilliseconds passed
    // (the test harness lets loopback replies land by the next frame); the next Poll reports it.
    void WaitForActivity(int maxMilliseconds);

    // Reachability and ping; by default the real one, which runs its pings on this system.
    INetworkStatus& networkStatus();
    void SetNetworkStatus(std::unique_ptr<INetworkStatus> status);

private:
    friend class WebRequest;
    struct Impl;

    // Registers a prepared transfer; false with a reason when it could not start.
    bool Start(WebRequest& request, void* easy, std::string* error);
    // Unregisters a request (finished, aborted or destroyed).
    void Remove(WebRequest& request);
    // A request that failed before its transfer began: its callback runs in the next Poll.
    void QueueCompletion(WebRequest& request);

    std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
