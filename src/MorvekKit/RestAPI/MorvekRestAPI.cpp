/*
 * Turns client calls into typed requests and hands them to the network queue. Each operation moves
 * its data into a new request and passes it through Queue(), which adds it to the NetSystem and
 * returns the same pointer. The NetSystem is held by a Ref that can come up empty, so Queue() and
 * SetToken() test it first. The versions and advertising id given at construction go into external
 * payment bodies only; other bodies arrive already filled in by the caller.
 */
#include "MorvekKit/RestAPI/MorvekRestAPI.h"

#include "MorvekKit/Network/NetSystem.h"
#include "MorvekKit/RestAPI/Requests/AuthLaunchRequest.h"
#include "MorvekKit/RestAPI/Requests/AuthLiveRequest.h"
#include "MorvekKit/RestAPI/Requests/AuthLoginRequest.h"
#include "MorvekKit/RestAPI/Requests/AuthNewGameRequest.h"
#include "MorvekKit/RestAPI/Requests/StatsInstallRequest.h"
#include "MorvekKit/RestAPI/Requests/StatsSendAttributionRequest.h"
#include "MorvekKit/RestAPI/Requests/TrackComplexEventRequest.h"
#include "MorvekKit/RestAPI/Requests/TrackEventRequest.h"
#include "MorvekKit/RestAPI/Requests/TrackExternalPaymentEventRequest.h"
#include "MorvekKit/RestAPI/Requests/TrackSimpleEventRequest.h"

namespace MorvekKit::RestAPI {

MorvekRestAPI::MorvekRestAPI(Network::NetSystem* netSystem, std::string appVersion, std::string pluginVersion,
                             std::string advertisingId)
    : net_(netSystem),
      appVersion_(std::move(appVersion)),
      pluginVersion_(std::move(pluginVersion)),
      advertisingId_(std::move(advertisingId)) {}

// A template so that each operation returns its concrete request type. It can be defined in this
// .cpp because it is private and its uses are all here.
template <class R>
std::shared_ptr<R> MorvekRestAPI::Queue(std::shared_ptr<R> request) {
    // With no NetSystem behind the Ref, the request is returned without being queued, and the
    // caller gets no other sign of it.
    if (auto* net = net_.get()) net->AddRequest(request);
    return request;
}

void MorvekRestAPI::SetToken(const std::string& token) {
    // Kept even when the NetSystem is gone, so Token() still answers; the queue's copy changes
    // only while there is one.
    token_ = token;
    if (auto* net = net_.get()) net->_authToken = token;
}

std::shared_ptr<AuthLaunchRequest> MorvekRestAPI::Launch(AuthLaunchData data) {
    return Queue(std::make_shared<AuthLaunchRequest>(std::move(data)));
}
std::shared_ptr<AuthLoginRequest> MorvekRestAPI::Login(LoginData data) {
    return Queue(std::make_shared<AuthLoginRequest>(std::move(data)));
}
std::shared_ptr<AuthNewGameRequest> MorvekRestAPI::StartNewGame(NewGameData data) {
    return Queue(std::make_shared<AuthNewGameRequest>(std::move(data)));
}
// Nothing is added to the body here, so it must be complete on arrival, as StatsInstallData::From
// makes it.
std::shared_ptr<StatsInstallRequest> MorvekRestAPI::Install(StatsInstallData data) {
    return Queue(std::make_shared<StatsInstallRequest>(std::move(data)));
}
std::shared_ptr<StatsSendAttributionRequest> MorvekRestAPI::SendAttribution(StatsAttributionData data) {
    return Queue(std::make_shared<StatsSendAttributionRequest>(std::move(data)));
}
std::shared_ptr<AuthLiveRequest> MorvekRestAPI::NotifySessionInProgress() {
    return Queue(std::make_shared<AuthLiveRequest>());
}
std::shared_ptr<TrackEventRequest> MorvekRestAPI::TrackEvent(const std::string& eventName,
                                                             const std::map<std::string, Engine::Json>& payload) {
    return Queue(std::make_shared<TrackEventRequest>(eventName, payload));
}
std::shared_ptr<TrackEventRequest> MorvekRestAPI::TrackEvent(const std::string& eventName,
                                                             const std::string& payloadJson) {
    // The constructor throws on a payload that is not JSON, and in that case nothing is queued.
    return Queue(std::make_shared<TrackEventRequest>(eventName, payloadJson));
}
std::shared_ptr<TrackComplexEventRequest> MorvekRestAPI::TrackComplexEvent(Events::ComplexEventData data,
                                                                           Events::EventUser user,
                                                                           Events::EventSource source) {
    // Aggregate initialisation follows the member order of EventEnvelope: event, user, source.
    // Reordering those members would break this line.
    Events::ComplexEvent e{std::move(data), std::move(user), std::move(source)};
    return Queue(std::make_shared<TrackComplexEventRequest>(std::move(e)));
}
std::shared_ptr<TrackSimpleEventRequest> MorvekRestAPI::TrackSimpleEvent(Events::SimpleEventData data,
                                                                         Events::EventUser user,
                                                                         Events::EventSource source) {
    Events::SimpleEvent e{std::move(data), std::move(user), std::move(source)};
    return Queue(std::make_shared<TrackSimpleEventRequest>(std::move(e)));
}
std::shared_ptr<TrackExternalPaymentEventRequest> MorvekRestAPI::TrackExternalPaymentEvent(
    const std::string& productId, const std::string& receipt, const std::string& currencyCode,
    const std::string& devPayload, double unitPrice, const std::string& signature) {
    // Some arguments change name on the way in: receipt becomes bill, devPayload becomes payload
    // and signature becomes sig. A unitPrice of 4.99 is stored as price 4.99.
    PayData d;
    d.bill = receipt;
    d.currency = currencyCode;
    d.payload = devPayload;
    d.price = unitPrice;
    d.productId = productId;
    d.sig = signature;
    // These last three come from the constructor's arguments, not from the caller of this method.
    d.advertisingId = advertisingId_;
    d.appVersion = appVersion_;
    d.pluginVersion = pluginVersion_;
    // The market is fixed to google; callers have no parameter to choose another.
    return Queue(std::make_shared<TrackExternalPaymentEventRequest>(std::move(d), PayMarket::google));
}

}  // namespace MorvekKit::RestAPI
