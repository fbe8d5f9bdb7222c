/*
 * Source record for the stats bodies: the shared device block plus ids, language and attribution
 * texts. StatsInstallData::From and StatsAttributionData::From each copy the base slice and then
 * pick the further members they need. Fields() still names every member, so a visitor can walk the
 * record itself.
 */
#pragma once
// The device and attribution record the install, attribution and event requests are built from (never sent itself).
#include <optional>
#include <string>

#include "MorvekKit/RestAPI/Data/StatsDeviceData.h"
#include "engine/formats/FieldVisitor.h"

namespace MorvekKit::RestAPI {

struct StatsRequestData : StatsDeviceData {
    // This and the next two reach the install body only; StatsAttributionData::From does not copy
    // them.
    std::optional<std::string> deviceId;
    std::optional<std::string> language;
    std::optional<std::string> advertising_id_shared;
    // Becomes attribution_id in both the install and the attribution body.
    std::optional<std::string> af_attribution_id;
    // From here down, the members go to the attribution body only.
    std::optional<std::string> af_attribution_response;
    std::optional<std::string> af_status;
    std::optional<std::string> af_sub1;
    std::optional<std::string> af_sub2;
    std::optional<std::string> af_sub3;
    std::optional<std::string> af_sub4;
    std::optional<std::string> af_sub5;
    std::optional<std::string> tenj_attribution_id;
    void Fields(Engine::FieldVisitor& f) {
        f("deviceId", deviceId);
        f("language", language);
        f("advertising_id", advertising_id);
        HardwareFields(f);
        PhoneFields(f);
        StoreAndCampaignFields(f);
        f("advertising_id_shared", advertising_id_shared);
        f("af_attribution_id", af_attribution_id);
        f("af_attribution_response", af_attribution_response);
        f("af_status", af_status);
        f("af_sub1", af_sub1);
        f("af_sub2", af_sub2);
        f("af_sub3", af_sub3);
        f("af_sub4", af_sub4);
        f("af_sub5", af_sub5);
        f("tenj_attribution_id", tenj_attribution_id);
    }
};

}  // namespace MorvekKit::RestAPI
