/*
 * Builds the install body from the stats record plus what the caller supplies: versions, ids and
 * the start and restore flags.
 */
#include "MorvekKit/RestAPI/Data/StatsInstallData.h"
#include "MorvekKit/RestAPI/Data/StatsRequestData.h"

namespace MorvekKit::RestAPI {

StatsInstallData StatsInstallData::From(const StatsRequestData& r, bool start, const std::string& appVersion,
                                        const std::string& pluginVersion, const std::optional<std::string>& appId,
                                        const std::optional<std::string>& externalUserId, bool restored) {
    StatsInstallData d;
    // Copies the shared device block in one step, leaving only the install body's own members to
    // set.
    static_cast<StatsDeviceData&>(d) = r;
    d.appId = appId;
    d.attribution_id = r.af_attribution_id;
    d.deviceId = r.deviceId;
    d.language = r.language;
    d.advertising_id_shared = r.advertising_id_shared;
    // The two flags differ in wire type: start goes out as the number 1 or 0, restored as the text
    // "True" or "False".
    d.start = start ? 1 : 0;
    d.version = appVersion;
    d.pluginVersion = pluginVersion;
    d.restore = restored ? "True" : "False";
    d.userId = externalUserId;
    return d;
}

}  // namespace MorvekKit::RestAPI
