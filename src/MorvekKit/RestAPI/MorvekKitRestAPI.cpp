/*
 * Global access point for the REST client, which logs early reads and repeated writes but lets
 * both go ahead.
 */
#include "MorvekKit/RestAPI/MorvekKitRestAPI.h"

#include "engine/core/Debug.h"

namespace MorvekKit::RestAPI {

std::shared_ptr<MorvekRestAPI> MorvekKitRestAPI::Instance() {
    // A null pointer can come back, so callers must check it.
    if (!instance_) Engine::Debug::LogWarning("Trying to access MorvekKit RestAPI but it was not initialized yet!");
    return instance_;
}

void MorvekKitRestAPI::SetInstance(std::shared_ptr<MorvekRestAPI> api) {
    if (instance_) Engine::Debug::LogWarning("MorvekKit RestAPI instance has already been initialized!");
    // Gives up only this holder's share; others that hold the old client keep it alive.
    instance_ = std::move(api);
}

}  // namespace MorvekKit::RestAPI
