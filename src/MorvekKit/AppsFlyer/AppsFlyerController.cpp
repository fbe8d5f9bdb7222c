/*
 * Starts the attribution SDK and waits, frame by frame, for its first conversion result. The SDK's
 * callbacks come back to this component, which writes the result to the static
 * AppsFlyerDataStorage; Init polls the state there. Conversion text can then be reduced to a
 * single install source by a static helper that needs no instance.
 */
#include "MorvekKit/AppsFlyer/AppsFlyerController.h"

#include <stdexcept>

#include "MorvekKit/AppsFlyer/AppsFlyerDataStorage.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/Json.h"
#include "engine/services/Services.h"

namespace MorvekKit {

ENGINE_REGISTER(AppsFlyerController, "MorvekKit.AppsFlyerController").Base("Engine.Behaviour");

// The strings are taken by value because the routine suspends, and references could outlive the
// caller's arguments.
Engine::Routine AppsFlyerController::Init(std::string appKey, std::string appId, std::string host, bool isDebug,
                                          std::string customerId) {
    auto* services = Engine::Services::Current();
    // This early id only feeds the log line; the stored one is read after the SDK has started.
    std::string ownId = services ? services->attribution().AttributionId() : std::string();
    std::string line = "Starting AppsFlyer initialization";
    line += customerId.empty() ? "." : " with customer ID " + customerId + ".";
    if (!ownId.empty()) line += " AppsFlyerId == " + ownId;
    Engine::Debug::Log(line);
    if (appKey.empty()) throw std::invalid_argument("AppsFlyer app key cannot be null or empty.");
    if (!services) throw std::runtime_error("AppsFlyer: no attribution service");

    auto& sdk = services->attribution();
    if (!host.empty()) sdk.SetHost("", host);
    // The listener is moved into the SDK and can be called after this routine ends, so each
    // callback tests the captured reference before using it.
    Engine::Ref<AppsFlyerController> self(this);
    Engine::ConversionListener listener;
    listener.conversionDataSuccess = [self](const std::string& d) {
        if (self) self->onConversionDataSuccess(d);
    };
    listener.conversionDataFail = [self](const std::string& e) {
        if (self) self->onConversionDataFail(e);
    };
    listener.appOpenAttribution = [self](const std::string& d) {
        if (self) self->onAppOpenAttribution(d);
    };
    listener.appOpenAttributionFailure = [self](const std::string& e) {
        if (self) self->onAppOpenAttributionFailure(e);
    };
    sdk.Initialize(appKey, appId, std::move(listener));
    sdk.Start();
    sdk.SetCustomerUserId(customerId);
    sdk.SetDebug(isDebug);
    AppsFlyerDataStorage::AppsflyerId = sdk.AttributionId();

    // Unscaled time keeps the limit running while the game's time scale is 0.
    const float start = Engine::Time::unscaledTime();
    // Either outcome, data or error, ends the wait. The state is not cleared here, so one left
    // from an earlier run ends it at once unless AppsFlyerDataStorage::Reset is called first.
    while (Engine::Time::unscaledTime() - start < kConversionWaitSeconds &&
           AppsFlyerDataStorage::State == AppsFlyerCallbackStates::NoCallback)
        co_await Engine::WaitForNextFrame{};
    // The 180 in this text is typed by hand and has to follow kConversionWaitSeconds.
    if (AppsFlyerDataStorage::State == AppsFlyerCallbackStates::NoCallback)
        Engine::Debug::LogError("[MorvekKit] AppsFlyerController: unable to get conversion data after 180 seconds.");
}

void AppsFlyerController::onConversionDataSuccess(const std::string& data) {
    // The text is stored before the state changes, so whoever sees DataReceived finds the data
    // already in place.
    AppsFlyerDataStorage::ReceivedData = data;
    AppsFlyerDataStorage::State = AppsFlyerCallbackStates::DataReceived;
    Engine::Debug::Log("[MorvekKit] AppsFlyerController: onConversionDataSuccess = " + data);
}

void AppsFlyerController::onConversionDataFail(const std::string& error) {
    AppsFlyerDataStorage::ErrorText = error;
    AppsFlyerDataStorage::State = AppsFlyerCallbackStates::DataError;
    Engine::Debug::LogError("[MorvekKit] AppsFlyerController: onConversionDataFail = " + error);
}

void AppsFlyerController::onAppOpenAttribution(const std::string& data) {
    Engine::Debug::Log("[MorvekKit] AppsFlyerController: onAppOpenAttribution  = " + data);
}

void AppsFlyerController::onAppOpenAttributionFailure(const std::string& error) {
    Engine::Debug::LogError("[MorvekKit] AppsFlyerController: onAppOpenAttributionFailure = " + error);
}

std::string AppsFlyerController::GetInstalledFrom(const std::string& conversionData) {
    // Empty text, text that does not parse and JSON that is not an object all give an empty
    // source.
    if (conversionData.empty()) return "";
    auto doc = Engine::Json::Parse(conversionData);
    if (!doc || !doc->IsObject()) return "";
    for (const char* key : {"media_source", "agency", "af_prt"}) {
        const Engine::Json* v = doc->Find(key);
        // Only a missing or null key falls through: a null "media_source" with "agency" set to "x"
        // gives "x", but an empty string is returned as it stands.
        if (!v || v->IsNull()) continue;
        return v->IsString() ? v->AsString() : v->Dump();
    }
    return "";
}

}  // namespace MorvekKit
