#pragma once
// The queue's reply and failure policy: whether the queue goes on after a reply's status or after a
// request failed its tries. A suspension hands its slot a RecheckRequest that resumes the queue.
#include <functional>
#include <memory>

#include "GameCore/Events/GameEvent.h"

namespace MorvekKit::RestAPI {
class BaseRequest;
}

namespace MorvekKit::Network {

class RequestHandlerBase {
public:
    using RecheckRequest = std::function<void()>;
    using Handler = std::function<void(RecheckRequest)>;

    virtual ~RequestHandlerBase() = default;

    // Status 401 (the queue subscribes at creation).
    GameCore::GameEvent<RecheckRequest> OnUnauthorized;

    // The two private slots; the kit's start-up fills them.
    void SetOnServerUpdating(Handler h) { OnServerUpdating = std::move(h); }
    void SetOnConnectionProblem(Handler h) { OnConnectionProblem = std::move(h); }

    // False suspends the queue (402).
    virtual bool HandleErrors(RestAPI::BaseRequest& request);
    // After the third failed try; true drops the request, false suspends the queue.
    virtual bool HandleTimeout(RestAPI::BaseRequest& request);
    virtual void HandleResponse(RestAPI::BaseRequest& request);

private:
    static RecheckRequest MakeRecheck();
    Handler OnServerUpdating;
    Handler OnConnectionProblem;
};

}  // namespace MorvekKit::Network
