#include "MorvekKit/RestAPI/Data/StatsInstallData.h"
#include "MorvekKit/RestAPI/Data/StatsRequestData.h"

namespace MorvekKit::RestAPI {

StatsInstallData StatsInstallData::From(const StatsRequestData& r, bool start, const std::string& appVersion,
                                        const std::string& pluginVersion, const std::optional<std::string>& appId,
                                        const std::optional<std::string>& externalUserId, bool restored) {
    StatsInstallData d;
    d.appId = appId;
    d.attribution_id = r.af_attribution_id;
    d.advertising_id = r.advertising_id;
    d.board = r.board;
    d.brand = r.brand;
    d.build = r.build;
    d.cores = r.cores;
    d.country = r.country;
    d.cpu = r.cpu;
    d.deviceId = r.deviceId;
    d.language = r.language;
    d.localTime = r.localTime;
    d.manufacturer = r.manufacturer;
    d.market = r.market;
    d.model = r.model;
    d.operatorCode = r.operatorCode;
    d.operatorName = r.operatorName;
    d.os_version = r.os_version;
    d.phoneNumber = r.phoneNumber;
    d.product = r.product;
    d.ram = r.ram;
    d.serial = r.serial;
    d.store_email = r.store_email;
    d.systemLanguage = r.systemLanguage;
    d.time = r.time;
    d.utm_campaign = r.utm_campaign;
    d.utm_content = r.utm_content;
    d.utm_medium = r.utm_medium;
    d.utm_source = r.utm_source;
    d.utm_term = r.utm_term;
    d.advertising_id_shared = r.advertising_id_shared;
    d.start = start ? 1 : 0;
    d.version = appVersion;
    d.pluginVersion = pluginVersion;
    d.restore = restored ? "True" : "False";
    d.userId = externalUserId;
    return d;
}

}  // namespace MorvekKit::RestAPI
