/*
 * Hands the key and user id to the engine's install tracker and stores the installation id it
 * reports, which the stats records later pick up. Init has to come first, because TenjinInstance
 * throws while the key is empty.
 */
#include "MorvekKit/Tenjin/TenjinController.h"

#include <stdexcept>

#include "MorvekKit/Tenjin/TenjinDataStorage.h"
#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/Services.h"

namespace MorvekKit {

ENGINE_REGISTER(TenjinController, "MorvekKit.TenjinController").Base("Engine.Behaviour");

Engine::IInstallTracker& TenjinController::TenjinInstance() {
    if (sdkKey_.empty()) throw std::logic_error("Tenjin SDK KEY not provided!");
    auto* services = Engine::Services::Current();
    if (!services) throw std::runtime_error("Tenjin: no install-tracking service");
    // Initializes the tracker once per controller; later calls, such as a reconnect, only fetch
    // it.
    if (!created_) {
        services->installTracker().Initialize(sdkKey_);
        created_ = true;
    }
    return services->installTracker();
}

void TenjinController::TenjinConnect() {
    auto& sdk = TenjinInstance();
    // The services are looked up again inside the callback because they may be gone when it
    // arrives.
    sdk.Connect([](bool) {
        if (auto* s = Engine::Services::Current())
            TenjinDataStorage::AnalyticsInstallationId = s->installTracker().InstallationId();
    });
}

Engine::Routine TenjinController::Init(int id, std::string sdkKey) {
    sdkKey_ = std::move(sdkKey);
    Engine::Debug::Log("TenjinController.SetCustomerUserId: id = " + std::to_string(id));
    auto& sdk = TenjinInstance();
    sdk.SetCustomerUserId(std::to_string(id));
    sdk.SetAppStoreType(Engine::AppStoreType::GooglePlay);
    TenjinConnect();
    sdk.SubscribeAdImpressions();
    // Stores an id the tracker already has, without relying on the callback.
    TenjinDataStorage::AnalyticsInstallationId = sdk.InstallationId();
    co_return;
}

void TenjinController::OnApplicationPause(bool paused) {
    // A resume before Init has no key yet and is skipped, where connecting would throw.
    if (!paused && !sdkKey_.empty()) TenjinConnect();
}

}  // namespace MorvekKit
