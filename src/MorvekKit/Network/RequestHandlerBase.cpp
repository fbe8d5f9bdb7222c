/*
 * Decides from a reply's status or a failed request whether the queue goes on: true lets it
 * continue, false stops it until the recheck is called.
 */
#include "MorvekKit/Network/RequestHandlerBase.h"

#include "MorvekKit/Network/NetSystem.h"
#include "MorvekKit/RestAPI/BaseRequest.h"
#include "engine/core/Debug.h"

namespace MorvekKit::Network {

// Looks the queue up when called, not when made, so a recheck kept past the queue's end does
// nothing.
RequestHandlerBase::RecheckRequest RequestHandlerBase::MakeRecheck() {
    return [] {
        if (auto* net = NetSystem::Instance()) net->ContinueProcessing();
    };
}

bool RequestHandlerBase::HandleErrors(RestAPI::BaseRequest& request) {
    switch (request.Error.status) {
        // The queue goes on here, so the request that got this status is finished and not sent
        // again.
        case 401:
            if (!OnUnauthorized.GetInvocationList().empty()) OnUnauthorized.Invoke(MakeRecheck());
            return true;
        case 402:
            if (!OnServerUpdating) {
                Engine::Debug::LogWarning(
                    "Server updating happened, but no handlers are registered for this case. Please add callback to "
                    "RequestHandlerBase.OnServerUpdating");
                return false;
            }
            OnServerUpdating(MakeRecheck());
            return false;
        default:
            return true;
    }
}

// A request that is not mandatory is given up; for a mandatory one the queue stops, with or
// without a handler.
bool RequestHandlerBase::HandleTimeout(RestAPI::BaseRequest& request) {
    if (!request.IsMandatory()) return true;
    if (!OnConnectionProblem) {
        Engine::Debug::LogWarning(
            "Connection problem happened, NetSystem is suspended, but no handlers are registered for this case. Please "
            "add callback to RequestHandlerBase.OnConnectionProblem");
        return false;
    }
    OnConnectionProblem(MakeRecheck());
    return false;
}

void RequestHandlerBase::HandleResponse(RestAPI::BaseRequest& request) { request.GetResponseObject(); }

}  // namespace MorvekKit::Network
