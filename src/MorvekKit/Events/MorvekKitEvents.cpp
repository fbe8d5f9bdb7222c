/*
 * Builds analytics events and sends them through the REST interface given to Init, which has to
 * run before the first tracking call. Simple and complex events are wrapped with a user and a
 * source block, both drawn from one freshly cooked statistics record. Complex events must also be
 * registered by name beforehand, in a static table that Reset empties. Plain events and external
 * payments go straight to the interface. The tracking methods return the request object, so the
 * caller can follow its outcome.
 */
#include "MorvekKit/Events/MorvekKitEvents.h"

#include "MorvekKit/AppsFlyer/AppsFlyerController.h"
#include "MorvekKit/Config/MorvekKitConfig.h"
#include "MorvekKit/RestAPI/Data/StatsAttributionData.h"
#include "MorvekKit/RestAPI/Events/ComplexEventStepLeaf.h"
#include "MorvekKit/RestAPI/IRestAPI.h"
#include "MorvekKit/RestAPI/Requests/TrackComplexEventRequest.h"
#include "MorvekKit/RestAPI/Requests/TrackEventRequest.h"
#include "MorvekKit/RestAPI/Requests/TrackExternalPaymentEventRequest.h"
#include "MorvekKit/RestAPI/Requests/TrackSimpleEventRequest.h"
#include "MorvekKit/StartUp/MorvekKitStartUp.h"
#include "MorvekKit/Tools/AdvertisingIdHelper.h"
#include "MorvekKit/Tools/CookStatsDataHelper.h"
#include "MorvekKit/Tools/Logger.h"
#include "MorvekKit/Tools/PrefsStorage.h"
#include "engine/app/Application.h"
#include "engine/core/Runtime.h"

namespace MorvekKit::Events {

using namespace MorvekKit::RestAPI;

NotInitializedError::NotInitializedError()
    : std::runtime_error("Trying to track event but NetSystem has not been initialized yet!") {}

void MorvekKitEvents::Init(std::shared_ptr<IRestAPI> restApi, const std::string& applicationVersion) {
    restApi_ = std::move(restApi);
    applicationVersion_ = applicationVersion;
}

bool MorvekKitEvents::IsInitialized() { return restApi_ != nullptr; }

void MorvekKitEvents::Reset() {
    restApi_.reset();
    applicationVersion_.clear();
    complexEvents_.clear();
}

// Single gate to the interface: tracking calls come through here and throw when Init has not run.
// The reference is good only while restApi_ keeps its object, so it should not be held across
// Reset or another Init.
IRestAPI& MorvekKitEvents::Api() {
    if (!restApi_) throw NotInitializedError();
    return *restApi_;
}

// Optional fields missing from the record are sent as empty strings, and so is the country when no
// runtime is current.
RestAPI::Events::EventUser MorvekKitEvents::MakeUser(const StatsRequestData& record) {
    RestAPI::Events::EventUser user;
    user.advertisingId = record.advertising_id.value_or("");
    user.application = Engine::Application::productName();
    user.attributionId = StatsAttributionData::From(record).attribution_id.value_or("");
    auto* rt = Engine::Runtime::Current();
    user.country = rt ? rt->wallClock().RegionCode() : std::string();
    // The configuration is fetched for each event, so a missing asset makes tracking throw.
    user.id = MorvekKitConfig::Get()->Stat.UseExternalUserId ? MorvekKitStartUp::ExternalUserId
                                                             : std::to_string(PrefsStorage::UserId());
    user.platform = record.market.value_or("");
    return user;
}

RestAPI::Events::EventSource MorvekKitEvents::MakeSource(const StatsRequestData& record) {
    RestAPI::Events::EventSource source;
    source.appVersion = applicationVersion_;
    source.deviceId = AdvertisingIdHelper::DeviceId();
    source.pluginVersion = MorvekKitStartUp::MorvekKitVersion;
    source.osVersion = record.os_version.value_or("");
    // An absent attribution response turns into empty text, for which GetInstalledFrom returns an
    // empty source.
    source.installedFrom = AppsFlyerController::GetInstalledFrom(record.af_attribution_response.value_or(""));
    return source;
}

std::shared_ptr<TrackSimpleEventRequest> MorvekKitEvents::TrackSimpleEvent(
    const std::string& event, const Engine::Json& data, const std::optional<std::string>& eventDescription) {
    // Taken first so that an uninitialised call throws before the statistics record is put
    // together.
    IRestAPI& api = Api();
    RestAPI::Events::SimpleEventData d;
    d.type = event;
    d.description = eventDescription;
    d.data = data;
    StatsRequestData record = CookStatsDataHelper::CookStatsData("");
    return api.TrackSimpleEvent(std::move(d), MakeUser(record), MakeSource(record));
}

std::shared_ptr<TrackSimpleEventRequest> MorvekKitEvents::TrackSimpleEvent(const std::string& event) {
    // The explicit Json picks the overload that does the work; the payload is an empty string, not
    // an absent value.
    return TrackSimpleEvent(event, Engine::Json(""), std::nullopt);
}

std::shared_ptr<TrackSimpleEventRequest> MorvekKitEvents::TrackSimpleEvent(
    const std::string& event, const std::string& data, const std::optional<std::string>& eventDescription) {
    // The text is handed to the Json constructor and not to Json::Parse.
    return TrackSimpleEvent(event, Engine::Json(data), eventDescription);
}

// Replaces the whole table, dropping events registered earlier one by one.
void MorvekKitEvents::RegisterComplexEvents(const std::map<std::string, std::string>& events) {
    complexEvents_ = events;
}

void MorvekKitEvents::RegisterComplexEvent(const std::string& event, const std::string& description) {
    // emplace does not overwrite, so a repeated name keeps its first description and only logs a
    // warning.
    if (!complexEvents_.emplace(event, description).second)
        Logger::LogWarning("Complex event " + event + " is already registered.");
}

// Returns null, after logging an error, for an empty step list or an unregistered event, so
// callers have to test the result; a missing Init throws instead. The description and data belong
// to the last step alone.
std::shared_ptr<TrackComplexEventRequest> MorvekKitEvents::TrackComplexEvent(const std::string& event,
                                                                             const std::vector<int>& steps,
                                                                             const std::string& stepDescription,
                                                                             const Engine::Json& stepData) {
    IRestAPI& api = Api();
    if (steps.empty()) {
        Logger::LogError("Complex event must contain at least one step!");
        return nullptr;
    }
    auto it = complexEvents_.find(event);
    if (it == complexEvents_.end()) {
        Logger::LogError("Complex event " + event +
                         " is not registered! Please, check your usage of RegisterComplexEvent(s) method.");
        return nullptr;
    }
    RestAPI::Events::ComplexEventData d;
    d.type = event;
    // An empty registered description leaves the field unset.
    if (!it->second.empty()) d.description = it->second;
    // Built from the last step back, so each step holds the next.
    auto leaf = std::make_shared<RestAPI::Events::ComplexEventStepLeaf>();
    // back() relies on the empty-list check above.
    leaf->step = steps.back();
    leaf->description = stepDescription;
    leaf->data = stepData;
    std::shared_ptr<RestAPI::Events::ComplexEventStep> chain = leaf;
    // The index is unsigned, so it is tested before being lowered and the body never sees it wrap.
    // For steps 1, 2, 3 the leaf is 3 and i starts at 2: the body runs with i = 1, wrapping the
    // leaf in step 2, then with i = 0, wrapping that in step 1. A single step skips the loop and
    // the leaf is the whole chain.
    for (size_t i = steps.size() - 1; i-- > 0;) {
        auto s = std::make_shared<RestAPI::Events::ComplexEventStep>();
        s->step = steps[i];
        s->elem = chain;
        chain = s;
    }
    d.elem = chain;
    // One record serves both blocks, so user and source describe the same moment.
    StatsRequestData record = CookStatsDataHelper::CookStatsData("");
    return api.TrackComplexEvent(std::move(d), MakeUser(record), MakeSource(record));
}

// Neither this form nor the JSON text form adds a user or source block here; the name and payload
// are passed on as given.
std::shared_ptr<TrackEventRequest> MorvekKitEvents::TrackEvent(const std::string& eventName,
                                                               const std::map<std::string, Engine::Json>& payload) {
    return Api().TrackEvent(eventName, payload);
}

std::shared_ptr<TrackEventRequest> MorvekKitEvents::TrackEvent(const std::string& eventName,
                                                               const std::string& payloadJson) {
    return Api().TrackEvent(eventName, payloadJson);
}

// Arguments are forwarded unchanged, with no check of the price, currency or receipt at this
// level.
std::shared_ptr<TrackExternalPaymentEventRequest> MorvekKitEvents::TrackExternalPaymentEvent(
    const std::string& productId, const std::string& receipt, const std::string& currencyCode,
    const std::string& devPayload, double unitPrice, const std::string& signature) {
    return Api().TrackExternalPaymentEvent(productId, receipt, currencyCode, devPayload, unitPrice, signature);
}

}  // namespace MorvekKit::Events
