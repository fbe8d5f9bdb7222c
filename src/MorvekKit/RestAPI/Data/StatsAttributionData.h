/*
 * Attribution body made from a StatsRequestData record: the device members are inherited, the
 * attribution texts are its own. From() fills it, and Fields() writes its own members first and
 * then the base's three runs.
 */
#pragma once
// The attribution body.
#include <optional>
#include <string>

#include "MorvekKit/RestAPI/Data/StatsDeviceData.h"
#include "engine/formats/FieldVisitor.h"

namespace MorvekKit::RestAPI {

// A forward declaration is enough for a reference parameter; the .cpp includes the full type.
struct StatsRequestData;

struct StatsAttributionData : StatsDeviceData {
    // Filled from the record's af_attribution_id; this name and its key drop the af_ prefix.
    std::optional<std::string> attribution_id;
    std::optional<std::string> af_attribution_response;
    std::optional<std::string> af_status;
    std::optional<std::string> af_sub1;
    std::optional<std::string> af_sub2;
    std::optional<std::string> af_sub3;
    std::optional<std::string> af_sub4;
    std::optional<std::string> af_sub5;
    std::optional<std::string> tenj_attribution_id;
    void Fields(Engine::FieldVisitor& f) {
        // The base runs leave advertising_id out, so it has to be written here.
        f("advertising_id", advertising_id);
        f("attribution_id", attribution_id);
        f("af_attribution_response", af_attribution_response);
        f("af_status", af_status);
        f("af_sub1", af_sub1);
        f("af_sub2", af_sub2);
        f("af_sub3", af_sub3);
        f("af_sub4", af_sub4);
        f("af_sub5", af_sub5);
        f("tenj_attribution_id", tenj_attribution_id);
        HardwareFields(f);
        PhoneFields(f);
        StoreAndCampaignFields(f);
    }
    static StatsAttributionData From(const StatsRequestData& record);
};

}  // namespace MorvekKit::RestAPI
