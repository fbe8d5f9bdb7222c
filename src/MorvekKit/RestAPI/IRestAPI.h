/*
 * Abstract client for the install, attribution, liveness and event calls. Each call returns a
 * shared pointer to its own request type, so the caller and the queue can both hold the request
 * while it is under way. Launch, login, new game and the token are not part of it; they belong to
 * the concrete MorvekRestAPI.
 */
#pragma once
// The kit's REST client: every operation builds its request, queues it and returns it; the caller
// waits with WaitForResponse and reads GetResponse().
#include <map>
#include <memory>
#include <string>

#include "MorvekKit/RestAPI/Data/StatsAttributionData.h"
#include "MorvekKit/RestAPI/Data/StatsInstallData.h"
#include "MorvekKit/RestAPI/Events/ComplexEventData.h"
#include "MorvekKit/RestAPI/Events/EventSource.h"
#include "MorvekKit/RestAPI/Events/EventUser.h"
#include "MorvekKit/RestAPI/Events/SimpleEventData.h"
#include "engine/formats/Json.h"

namespace MorvekKit::RestAPI {

// Forward declarations are enough for returning shared_ptr; a caller that uses a returned request
// must include that request's header.
class StatsInstallRequest;
class StatsSendAttributionRequest;
class AuthLiveRequest;
class TrackEventRequest;
class TrackComplexEventRequest;
class TrackSimpleEventRequest;
class TrackExternalPaymentEventRequest;

class IRestAPI {
public:
    // Lets an implementation be deleted through the interface.
    virtual ~IRestAPI() = default;
    // Bodies are taken by value, so a caller that is done with one can move it in.
    virtual std::shared_ptr<StatsInstallRequest> Install(StatsInstallData data) = 0;
    virtual std::shared_ptr<StatsSendAttributionRequest> SendAttribution(StatsAttributionData data) = 0;
    virtual std::shared_ptr<AuthLiveRequest> NotifySessionInProgress() = 0;
    // The map is rendered to JSON text and then takes the same path as the text overload below.
    virtual std::shared_ptr<TrackEventRequest> TrackEvent(const std::string& eventName,
                                                          const std::map<std::string, Engine::Json>& payload) = 0;
    // payloadJson must parse as JSON; otherwise the request's constructor throws
    // std::invalid_argument.
    virtual std::shared_ptr<TrackEventRequest> TrackEvent(const std::string& eventName,
                                                          const std::string& payloadJson) = 0;
    virtual std::shared_ptr<TrackComplexEventRequest> TrackComplexEvent(Events::ComplexEventData data,
                                                                        Events::EventUser user,
                                                                        Events::EventSource source) = 0;
    virtual std::shared_ptr<TrackSimpleEventRequest> TrackSimpleEvent(Events::SimpleEventData data,
                                                                      Events::EventUser user,
                                                                      Events::EventSource source) = 0;
    virtual std::shared_ptr<TrackExternalPaymentEventRequest> TrackExternalPaymentEvent(
        const std::string& productId, const std::string& receipt, const std::string& currencyCode,
        const std::string& devPayload, double unitPrice, const std::string& signature) = 0;
};

}  // namespace MorvekKit::RestAPI
