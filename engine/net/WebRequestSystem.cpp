/*
 * Drives requests together on one libcurl multi handle. Start files a request under an id and adds
 * its handle; Poll advances the transfers, lets ended requests record their outcome, then runs
 * callbacks. Callbacks are found by id in registered, so a request destroyed meanwhile is skipped.
 * active must follow each add to and removal from the multi handle while the system runs. There
 * are no locks, so calls belong on the thread that polls.
 */
#include "engine/net/WebRequestSystem.h"

#include <chrono>

#include "engine/core/Runtime.h"

#include <curl/curl.h>

#include <unordered_map>
#include <vector>

#include "engine/net/WebRequest.h"

namespace Engine {


struct WebRequestSystem::Impl {
    CURLM* multi = nullptr;
    std::unordered_map<uint64_t, WebRequest*> registered;  // sent and not yet destroyed
    size_t active = 0;                                     // transfers in the multi handle
    std::vector<uint64_t> queuedCompletions;
    // Starts at 1 because an id of 0 marks a request that has not been registered.
    uint64_t nextId = 1;
    bool polling = false;
    std::unique_ptr<INetworkStatus> networkStatus;
};

WebRequestSystem::WebRequestSystem() : impl_(std::make_unique<Impl>()) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    impl_->multi = curl_multi_init();
    impl_->networkStatus = std::make_unique<NetworkStatus>(*this);
}

WebRequestSystem::~WebRequestSystem() {
    impl_->networkStatus.reset();  // its pings unregister while the system still stands
    for (auto& [id, request] : impl_->registered) {
        // libcurl wants easy handles removed before they are destroyed, which Detach does, and the
        // multi handle cleaned up after them.
        if (void* easy = request->Easy()) curl_multi_remove_handle(impl_->multi, easy);
        request->Detach("Web request system shut down");
    }
    impl_->registered.clear();
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
    if (Current() == this) SetCurrent(nullptr);
    curl_global_cleanup();
}

WebRequestSystem* WebRequestSystem::Current() {
    auto* rt = Runtime::Current();
    return rt ? rt->context().network : nullptr;
}
void WebRequestSystem::SetCurrent(WebRequestSystem* system) {
    if (auto* rt = Runtime::Current()) rt->context().network = system;
}

size_t WebRequestSystem::ActiveCount() const { return impl_->active; }

INetworkStatus& WebRequestSystem::networkStatus() { return *impl_->networkStatus; }

void WebRequestSystem::SetNetworkStatus(std::unique_ptr<INetworkStatus> status) {
    // Null brings back a real status, so networkStatus() has an object to return. The old one is
    // destroyed here, along with pings it owns.
    impl_->networkStatus = status ? std::move(status) : std::make_unique<NetworkStatus>(*this);
}

bool WebRequestSystem::Start(WebRequest& request, void* easy, std::string* error) {
    if (request.id_ == 0) request.id_ = impl_->nextId++;
    // Registered even if the start then fails, since the caller queues a completion that is looked
    // up here.
    impl_->registered[request.id_] = &request;
    if (!impl_->multi) {
        *error = "Web requests are not available";
        return false;
    }
    // The handle carries the id, not a pointer, so Poll can check that the request still exists.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<char*>(static_cast<uintptr_t>(request.id_)));
    CURLMcode rc = curl_multi_add_handle(impl_->multi, easy);
    if (rc != CURLM_OK) {
        *error = curl_multi_strerror(rc);
        return false;
    }
    ++impl_->active;
    return true;
}

void WebRequestSystem::Remove(WebRequest& request) {
    // A finished request has no handle left and was already subtracted in Poll; it only needs
    // erasing.
    if (void* easy = request.Easy(); easy && impl_->registered.count(request.id_)) {
        curl_multi_remove_handle(impl_->multi, easy);
        --impl_->active;
    }
    impl_->registered.erase(request.id_);
}

void WebRequestSystem::QueueCompletion(WebRequest& request) {
    if (request.id_ == 0) request.id_ = impl_->nextId++;
    impl_->registered[request.id_] = &request;
    impl_->queuedCompletions.push_back(request.id_);
}

void WebRequestSystem::WaitForActivity(int maxMilliseconds) {
    if (!impl_->multi || impl_->active == 0 || impl_->polling || maxMilliseconds <= 0) return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMilliseconds);
    for (;;) {
        int running = 0;
        curl_multi_perform(impl_->multi, &running);
        // Fewer running than active means one has ended: with 3 active, 2 running is enough. Its
        // message stays in libcurl for Poll to read.
        if (static_cast<size_t>(running) < impl_->active) return;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) return;
        curl_multi_poll(impl_->multi, nullptr, 0, static_cast<int>(left), nullptr);
    }
}

void WebRequestSystem::Poll() {
    if (impl_->polling) return;
    impl_->polling = true;

    std::vector<uint64_t> finished;
    // Failures queued by the callbacks below land in the emptied member and wait for the next
    // Poll.
    finished.swap(impl_->queuedCompletions);
    if (impl_->multi && impl_->active > 0) {
        int running = 0;
        curl_multi_perform(impl_->multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            CURL* easy = msg->easy_handle;
            // Removing the handle invalidates msg, so the result and handle are copied out first.
            CURLcode code = msg->data.result;
            char* priv = nullptr;
            curl_easy_getinfo(easy, CURLINFO_PRIVATE, &priv);
            uint64_t id = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(priv));
            curl_multi_remove_handle(impl_->multi, easy);
            --impl_->active;
            auto it = impl_->registered.find(id);
            if (it == impl_->registered.end()) continue;
            // Outcomes are recorded before any callback runs, so a callback already sees the
            // results of the others that ended in this Poll.
            it->second->Finish(code);
            finished.push_back(id);
        }
    }

    // Callbacks last: they may send, abort or destroy requests (this one included). When one
    // throws, the callbacks not yet run wait for the next Poll.
    size_t next = 0;
    try {
        while (next < finished.size()) {
            // Looked up afresh each time, as an earlier callback may have destroyed this request.
            // next advances before the call, so a callback that throws is not run again.
            auto it = impl_->registered.find(finished[next++]);
            if (it == impl_->registered.end() || !it->second->completion_) continue;
            // Moved out so that the function survives if it destroys its own request.
            auto done = std::move(it->second->completion_);
            it->second->completion_ = nullptr;
            done(*it->second);
        }
        impl_->networkStatus->Poll();
    } catch (...) {
        // If ids 5, 6 and 7 finished and 6 throws, next is 2 and only 7 goes back, ahead of
        // completions queued meanwhile.
        impl_->queuedCompletions.insert(impl_->queuedCompletions.begin(), finished.begin() + next, finished.end());
        impl_->polling = false;
        throw;
    }
    impl_->polling = false;
}

}  // namespace Engine
