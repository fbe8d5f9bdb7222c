#include "KitFixture.h"

#include "MorvekKit/AppsFlyer/AppsFlyerDataStorage.h"
#include "MorvekKit/Auth/AuthImpl.h"
#include "MorvekKit/Events/MorvekKitEvents.h"
#include "MorvekKit/RestAPI/MorvekKitRestAPI.h"
#include "MorvekKit/RestAPI/Requests/TrackComplexEventRequest.h"
#include "MorvekKit/RestAPI/Requests/TrackEventRequest.h"
#include "MorvekKit/RestAPI/Requests/TrackSimpleEventRequest.h"
#include "MorvekKit/StartUp/MorvekKitStartUp.h"
#include "MorvekKit/Tenjin/TenjinDataStorage.h"
#include "MorvekKit/Tools/AdvertisingIdHelper.h"
#include "MorvekKit/Tools/InstallReferrerHelper.h"
#include "MorvekKit/Tools/Logger.h"

namespace KitTesting {

void ResetKitStatics() {
    using namespace MorvekKit;
    MorvekKitStartUp::ResetStatics();
    AuthImpl::Reset();
    Events::MorvekKitEvents::Reset();
    RestAPI::MorvekKitRestAPI::Reset();
    AppsFlyerDataStorage::Reset();
    TenjinDataStorage::Reset();
    AdvertisingIdHelper::Reset();
    InstallReferrerHelper::Reset();
    RestAPI::TrackSimpleEventRequest::counter = 0;
    RestAPI::TrackComplexEventRequest::counter = 0;
    RestAPI::TrackEventRequest::counter = 0;
    Logger::Mode = LoggerMode::ErrorOnly;
}

void KitFixture::SetUp() {
    server().Reset();
    ResetKitStatics();
    Engine::Testing::HarnessOptions o;
    o.frameTime = 1.0f / 30.0f;
    harness_ = std::make_unique<Engine::Testing::EngineHarness>(o);
    backendUrl_.url = server().url();
    harness_->runtime().context().backendUrl = &backendUrl_;
    Engine::Debug::Clear();
}

void KitFixture::TearDown() {
    harness_.reset();
    ResetKitStatics();
}

bool KitFixture::StepUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        harness_->Step();
    }
    return pred();
}

int KitFixture::CountLog(const std::string& text, Engine::LogType type) const {
    int n = 0;
    for (const auto& e : Engine::Debug::Entries())
        if (e.type == type && e.message.find(text) != std::string::npos) ++n;
    return n;
}

int KitFixture::CountLog(const std::string& text) const {
    int n = 0;
    for (const auto& e : Engine::Debug::Entries())
        if (e.message.find(text) != std::string::npos) ++n;
    return n;
}

int KitFixture::CountRoute(const std::string& route) {
    int n = 0;
    for (const auto& r : server().Record())
        if (r["route"] == route) ++n;
    return n;
}

std::string KitFixture::NewUserToken(const std::string& deviceId) {
    auto reply = nlohmann::json::parse(server().Post("/auth/new_game", nlohmann::json{{"deviceId", deviceId}}.dump()));
    return reply["user"]["token"].get<std::string>();
}

}  // namespace KitTesting
