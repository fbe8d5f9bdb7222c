#pragma once
// The newer kit's request queue: one request in flight at a time, first in first out, a new
// request whose tag is already queued dropped; JSON POSTs with the "token" header, 5 s of real
// time per try (15 s for a payment path), 3 tries; replies and failures go through the
// RequestHandlerBase policy, which may suspend the queue until ContinueProcessing.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>

#include "GameCore/Events/GameEvent.h"
#include "GameCore/Statics/GameStatics.h"
#include "MorvekKit/Network/RequestHandlerBase.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace MorvekKit::RestAPI {
class BaseRequest;
}

namespace MorvekKit::Network {

class NetSystem : public Engine::Behaviour {
    friend struct ::GameCore::GameStatics;

public:
    using RequestPtr = std::shared_ptr<RestAPI::BaseRequest>;

    NetSystem();
    ~NetSystem() override;

    static NetSystem* Instance() { return instance_.get(); }

    static inline GameCore::GameEvent<RequestPtr> onRequestSent;
    static inline GameCore::GameEvent<RequestPtr> onRequestDone;
    // The request and the HTTP response code of its third failed try (0 without a response).
    static inline GameCore::GameEvent<std::pair<RequestPtr, int64_t>> onRequestFailed;
    static inline GameCore::GameEvent<> onUnauthorized;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void AddRequest(RequestPtr newRequest);
    // Outside the queue: up to 3 tries of 3 s each, no status handling.
    void SingleRequest(RequestPtr request);
    void SetBaseUrl(const std::string& url) { _baseUrl = url; }
    void SetAuthToken(const std::string& token) { _authToken = token; }
    void ContinueProcessing() { isProcessing_ = true; }
    bool IsProcessing() const { return isProcessing_; }

    RequestHandlerBase& requestHandler() { return *requestHandler_; }
    size_t QueuedCount() const { return requestsQueue_.size(); }

    std::string _baseUrl;
    std::string _authToken;

private:
    Engine::Routine ProcessQueue();
    Engine::Routine ProcessSingle(RequestPtr request);
    static double RealNow();

    static inline Engine::Ref<NetSystem> instance_;
    std::deque<RequestPtr> requestsQueue_;
    std::unique_ptr<RequestHandlerBase> requestHandler_;
    GameCore::GameEvent<RequestHandlerBase::RecheckRequest>::Handler unauthorizedHandler_;
    bool isProcessing_ = true;
};

}  // namespace MorvekKit::Network
