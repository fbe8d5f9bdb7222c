#pragma once
// The install body: 36 members in this order; absent texts go out as "".
#include <optional>
#include <string>

#include "engine/formats/FieldVisitor.h"

namespace MorvekKit::RestAPI {

struct StatsRequestData;

struct StatsInstallData {
    std::optional<std::string> appId;
    std::optional<std::string> advertising_id;
    std::optional<std::string> attribution_id;
    std::optional<std::string> board;
    std::optional<std::string> brand;
    std::optional<std::string> build;
    std::optional<std::string> cores;
    std::optional<std::string> country;
    std::optional<std::string> cpu;
    std::optional<std::string> deviceId;
    std::optional<std::string> language;
    std::optional<std::string> localTime;
    std::optional<std::string> manufacturer;
    std::optional<std::string> market;
    std::optional<std::string> model;
    std::optional<std::string> operatorCode;
    std::optional<std::string> operatorName;
    std::optional<std::string> os_version;
    std::optional<std::string> phoneNumber;
    std::optional<std::string> product;
    std::optional<std::string> ram;
    std::optional<std::string> serial;
    int start = 0;
    std::optional<std::string> store_email;
    std::optional<std::string> systemLanguage;
    std::optional<std::string> time;
    std::optional<std::string> utm_campaign;
    std::optional<std::string> utm_content;
    std::optional<std::string> utm_medium;
    std::optional<std::string> utm_source;
    std::optional<std::string> utm_term;
    std::optional<std::string> advertising_id_shared;
    std::optional<std::string> version;
    std::optional<std::string> pluginVersion;
    std::optional<std::string> restore;
    std::optional<std::string> userId;
    void Fields(Engine::FieldVisitor& f) {
        f("appId", appId);
        f("advertising_id", advertising_id);
        f("attribution_id", attribution_id);
        f("board", board);
        f("brand", brand);
        f("build", build);
        f("cores", cores);
        f("country", country);
        f("cpu", cpu);
        f("deviceId", deviceId);
        f("language", language);
        f("localTime", localTime);
        f("manufacturer", manufacturer);
        f("market", market);
        f("model", model);
        f("operatorCode", operatorCode);
        f("operatorName", operatorName);
        f("os_version", os_version);
        f("phoneNumber", phoneNumber);
        f("product", product);
        f("ram", ram);
        f("serial", serial);
        f("start", start);
        f("store_email", store_email);
        f("systemLanguage", systemLanguage);
        f("time", time);
        f("utm_campaign", utm_campaign);
        f("utm_content", utm_content);
        f("utm_medium", utm_medium);
        f("utm_source", utm_source);
        f("utm_term", utm_term);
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
