/*
 * Adds install-only members to the inherited device block. From() joins a stats record with the
 * caller's versions, ids and flags. Fields() places its own members between the base runs, so the
 * wire order comes from there and not from the order of declaration.
 */
#pragma once
// The install body: 36 members, written in the order Fields() gives; absent texts go out as "".
#include <optional>
#include <string>

#include "MorvekKit/RestAPI/Data/StatsDeviceData.h"
#include "engine/formats/FieldVisitor.h"

namespace MorvekKit::RestAPI {

struct StatsRequestData;

struct StatsInstallData : StatsDeviceData {
    std::optional<std::string> appId;
    std::optional<std::string> attribution_id;
    std::optional<std::string> deviceId;
    std::optional<std::string> language;
    // A number, not an optional text like the other members; From() sets it to 1 or 0.
    int start = 0;
    std::optional<std::string> advertising_id_shared;
    std::optional<std::string> version;
    std::optional<std::string> pluginVersion;
    // A flag kept as text: From() stores "True" or "False", with a capital.
    std::optional<std::string> restore;
    // Takes From()'s externalUserId, a text, unlike the int userId of StatsInstallResponse.
    std::optional<std::string> userId;
    void Fields(Engine::FieldVisitor& f) {
        f("appId", appId);
        f("advertising_id", advertising_id);
        f("attribution_id", attribution_id);
        HardwareFields(f);
        f("deviceId", deviceId);
        f("language", language);
        PhoneFields(f);
        f("start", start);
        StoreAndCampaignFields(f);
        f("advertising_id_shared", advertising_id_shared);
        f("version", version);
        f("pluginVersion", pluginVersion);
        f("restore", restore);
        f("userId", userId);
    }
    static StatsInstallData From(const StatsRequestData& record, bool start, const std::string& appVersion,
                                 const std::string& pluginVersion, const std::optional<std::string>& appId,
                                 const std::optional<std::string>& externalUserId, bool restored);
};

}  // namespace MorvekKit::RestAPI
