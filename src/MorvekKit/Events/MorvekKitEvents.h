#pragma once
// The newer kit's static front for events: adds the user and source descriptions to an event and
// hands it to the kit's request queue. Every sending operation raises NotInitializedError before Init.
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "MorvekKit/RestAPI/Data/StatsRequestData.h"
#include "MorvekKit/RestAPI/Events/EventSource.h"
#include "MorvekKit/RestAPI/Events/EventUser.h"
#include "engine/formats/Json.h"

namespace MorvekKit::RestAPI {
class IRestAPI;
class TrackSimpleEventRequest;
class TrackComplexEventRequest;
class TrackEventRequest;
class TrackExternalPaymentEventRequest;
}  // namespace MorvekKit::RestAPI

namespace MorvekKit::Events {

class NotInitializedError : public std::runtime_error {
public:
    NotInitializedError();
};

class MorvekKitEvents {
public:
    MorvekKitEvents() = delete;

    // Called by the start-up after authorisation.
    static void Init(std::shared_ptr<RestAPI::IRestAPI> restApi, const std::string& applicationVersion);
    static bool IsInitialized();
    // Back to the state before Init (a new run, tests).
    static void Reset();

    // data is written as nested JSON objects; no description is null on the wire.
    static std::shared_ptr<RestAPI::TrackSimpleEventRequest> TrackSimpleEvent(
        const std::string& event, const Engine::Json& data,
        const std::optional<std::string>& eventDescription = std::nullopt);
    // data = the empty text.
    static std::shared_ptr<RestAPI::TrackSimpleEventRequest> TrackSimpleEvent(const std::string& event);
    static std::shared_ptr<RestAPI::TrackSimpleEventRequest> TrackSimpleEvent(
        const std::string& event, const std::string& data, const std::optional<std::string>& eventDescription);

    static void RegisterComplexEvents(const std::map<std::string, std::string>& events);
    static void RegisterComplexEvent(const std::string& event, const std::string& description);
    // One ComplexEventStep per step, the last a leaf with the step description and data.
    static std::shared_ptr<RestAPI::TrackComplexEventRequest> TrackComplexEvent(const std::string& event,
                                                                                const std::vector<int>& steps,
                                                                                const std::string& stepDescription,
                                                                                const Engine::Json& stepData);

    static std::shared_ptr<RestAPI::TrackEventRequest> TrackEvent(const std::string& eventName,
                                                                  const std::map<std::string, Engine::Json>& payload);
    static std::shared_ptr<RestAPI::TrackEventRequest> TrackEvent(const std::string& eventName,
                                                                  const std::string& payloadJson);
    static std::shared_ptr<RestAPI::TrackExternalPaymentEventRequest> TrackExternalPaymentEvent(
        const std::string& productId, const std::string& receipt, const std::string& currencyCode,
        const std::string& devPayload, double unitPrice, const std::string& signature);

    // The descriptions an event goes out with, built anew (a fresh device record) for each event.
    static RestAPI::Events::EventUser MakeUser(const RestAPI::StatsRequestData& record);
    static RestAPI::Events::EventSource MakeSource(const RestAPI::StatsRequestData& record);

private:
    static RestAPI::IRestAPI& Api();
    static inline std::shared_ptr<RestAPI::IRestAPI> restApi_;
    static inline std::string applicationVersion_;
    static inline std::map<std::string, std::string> complexEvents_;
};

}  // namespace MorvekKit::Events
