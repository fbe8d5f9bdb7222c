/*
 * Plain record of install, version and device texts that EventEnvelope writes under "source";
 * Fields() sets its keys and their order.
 */
#pragma once
#include <string>

#include "engine/formats/FieldVisitor.h"

namespace MorvekKit::RestAPI::Events {

// Where an event came from.
struct EventSource {
    std::string installedFrom;
    std::string pluginVersion;
    std::string osVersion;
    std::string appVersion;
    std::string deviceId;
    void Fields(Engine::FieldVisitor& f) {
        // Each key goes to the visitor even when its text is empty.
        f("installedFrom", installedFrom);
        f("pluginVersion", pluginVersion);
        f("osVersion", osVersion);
        f("appVersion", appVersion);
        f("deviceId", deviceId);
    }
};

}  // namespace MorvekKit::RestAPI::Events
