/*
 * Gathers the device, attribution and referrer data that the install and attribution requests
 * send. CookStatsData fills one record from the helpers, from the static storages of the two
 * attribution services and from the Android build fields. It reads those storages as they are at
 * the call and does not wait, so callers must first await the referrer and the services whose
 * results they want.
 */
#include "MorvekKit/Tools/CookStatsDataHelper.h"

#include <charconv>
#include <cstdio>

#include "MorvekKit/AppsFlyer/AppsFlyerDataStorage.h"
#include "MorvekKit/Config/MorvekKitConfig.h"
#include "MorvekKit/StartUp/MorvekKitStartUp.h"
#include "MorvekKit/Tenjin/TenjinDataStorage.h"
#include "MorvekKit/Tools/AdvertisingIdHelper.h"
#include "MorvekKit/Tools/InstallReferrerHelper.h"
#include "engine/app/Application.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/Runtime.h"
#include "engine/formats/Json.h"
#include "engine/formats/Md5.h"
#include "engine/services/Services.h"

namespace MorvekKit {

namespace {
// A missing document, a missing key and a JSON null all give an empty string. Text comes back
// without quotes, other values as JSON: true gives "true".
std::string Member(const std::optional<Engine::Json>& doc, const char* key) {
    if (!doc) return "";
    const Engine::Json* v = doc->Find(key);
    if (!v || v->IsNull()) return "";
    return v->IsString() ? v->AsString() : v->Dump();
}

// The build data of the Android platform; stops at the first failed query.
void FillAndroid(RestAPI::StatsRequestData& d) {
    auto* services = Engine::Services::Current();
    if (!services || !services->android().IsAndroid()) return;
    auto& android = services->android();
    // Queried first as a probe: if it fails, the remaining build fields are not asked for.
    auto release = android.GetStaticField("android.os.Build$VERSION", "RELEASE");
    if (!release.ok) return;
    d.os_version = release.value;
    const char* kBuild = "android.os.Build";
    // Pairs each Java field name with the record member it fills, so one loop serves them all.
    std::pair<const char*, std::optional<std::string>*> fields[] = {{"MANUFACTURER", &d.manufacturer},
                                                                    {"BRAND", &d.brand},
                                                                    {"PRODUCT", &d.product},
                                                                    {"MODEL", &d.model},
                                                                    {"SERIAL", &d.serial}};
    for (auto& [name, target] : fields) {
        auto r = android.GetStaticField(kBuild, name);
        if (!r.ok) return;
        // An empty answer leaves the member unset and, unlike a failed query, does not stop the
        // loop.
        if (!r.value.empty()) *target = r.value;
    }
    auto time = android.GetStaticField(kBuild, "TIME");
    if (!time.ok) return;
    // A build time of "0" is treated as unknown and left out.
    if (!time.value.empty() && time.value != "0") d.time = time.value;
    auto board = android.GetStaticField(kBuild, "BOARD");
    if (board.ok && !board.value.empty()) d.board = board.value;
}
}  // namespace

// Gives text such as "2024-03-05 07:08:09". Without a runtime the default parts are printed.
std::string CookStatsDataHelper::LocalTimeText() {
    auto* rt = Engine::Runtime::Current();
    Engine::DateTimeParts p;
    if (rt) p = Engine::WallTime::FromTicks(Engine::WallTime::LocalTicks(rt->wallClock()));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d-%02d-%02d %02d:%02d:%02d", p.year, p.month, p.day, p.hour, p.minute, p.second);
    return buf;
}

// Returns the highest value among the cores as text. Cores whose file is missing or unreadable as
// a number are skipped, so "0" means that none could be read.
std::string CookStatsDataHelper::MaxCpuFrequency(int processorCount) {
    try {
        long long best = 0;
        for (int i = 0; i < processorCount; ++i) {
            auto text = Engine::SystemInfo::ReadSystemFile("/sys/devices/system/cpu/cpu" + std::to_string(i) +
                                                           "/cpufreq/cpuinfo_max_freq");
            if (!text) continue;
            std::string t = *text;
            while (!t.empty() && (t.back() == '\n' || t.back() == '\r' || t.back() == ' ')) t.pop_back();
            long long v = 0;
            auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
            // The whole text must be a number: "1800000\n" passes once the line end is trimmed,
            // while "18x" is skipped.
            if (ec != std::errc() || end != t.data() + t.size()) continue;
            if (v > best) best = v;
        }
        return std::to_string(best);
    } catch (...) {
        return "0";
    }
}

RestAPI::StatsRequestData CookStatsDataHelper::CookStatsData(const std::string& referrerString) {
    RestAPI::StatsRequestData d;
    d.deviceId = AdvertisingIdHelper::DeviceId();
    d.advertising_id = AdvertisingIdHelper::AdvertisingId();
    d.market = "google";
    d.systemLanguage = Engine::Application::systemLanguage();
    d.localTime = LocalTimeText();

    // Left unset until AppsFlyer has supplied an id.
    if (!AppsFlyerDataStorage::AppsflyerId.empty()) d.af_attribution_id = "AF-" + AppsFlyerDataStorage::AppsflyerId;

    const std::string& conversion = AppsFlyerDataStorage::ReceivedData;
    if (!conversion.empty()) {
        d.af_attribution_response = conversion;
        std::optional<Engine::Json> doc = Engine::Json::Parse(conversion);
        // Only an object has members to look up; other JSON is dropped, and each lookup then gives
        // an empty string. The raw text is still sent.
        if (doc && !doc->IsObject()) doc.reset();
        d.af_status = Member(doc, "af_status");
        d.af_sub1 = Member(doc, "af_sub1");
        d.af_sub2 = Member(doc, "af_sub2");
        if (AppsFlyerDataStorage::State == AppsFlyerCallbackStates::DataReceived) {
            d.af_sub3 = Member(doc, "af_sub3");
            d.af_sub4 = Member(doc, "af_sub4");
            d.af_sub5 = Member(doc, "af_sub5");
        } else {
            // Without received data, sub3 and sub5 carry markers instead of the document's values:
            // "1" for an error and "2" for other states, with sub5 at "-1".
            d.af_sub3 = AppsFlyerDataStorage::State == AppsFlyerCallbackStates::DataError ? "1" : "2";
            d.af_sub4 = Member(doc, "af_sub4");
            d.af_sub5 = "-1";
        }
    }

    // Empty until the Tenjin controller has stored an id. A first launch's install record is built
    // before that service starts, so the id arrives with the later attribution record.
    d.tenj_attribution_id = TenjinDataStorage::AnalyticsInstallationId;

    if (!referrerString.empty()) {
        std::string text = referrerString;
        // Done before parsing, so a campaign "spring sale" is reported as "spring_sale".
        for (char& c : text)
            if (c == ' ') c = '_';
        auto parsed = InstallReferrerHelper::ParseReferrerString(text);
        auto value = [&](const char* key) {
            auto it = parsed.find(key);
            return it == parsed.end() ? std::string() : it->second;
        };
        std::string googleId = value("google_id");
        // The id itself is not put into the record, only its MD5 hash. A missing id gives an empty
        // string instead of the hash of an empty one.
        d.store_email = googleId.empty() ? std::string() : Engine::Md5::HashAscii(googleId);
        d.utm_source = value("source");
        d.utm_campaign = value("campaign");
        d.utm_content = value("content");
        d.utm_term = value("term");
        d.utm_medium = value("medium");
    }

    const int cores = Engine::SystemInfo::processorCount();
    d.ram = std::to_string(Engine::SystemInfo::systemMemorySize());
    d.cores = std::to_string(cores);
    d.cpu = MaxCpuFrequency(cores);

    FillAndroid(d);

    // The member is filled only for a clear answer; with Waiting, DidNotAsk or a mode other than
    // EXTERNAL it stays as constructed.
    if (MorvekKitConfig::Get()->Stat.ADIDContestMode == AdvertisingIdContestMode::EXTERNAL) {
        if (MorvekKitStartUp::ExternalAdvertisingIdSharingStatus == AdvertisingIdSharingStatus::Agreed)
            d.advertising_id_shared = "True";
        else if (MorvekKitStartUp::ExternalAdvertisingIdSharingStatus == AdvertisingIdSharingStatus::Rejected)
            d.advertising_id_shared = "False";
    }
    return d;
}

}  // namespace MorvekKit
