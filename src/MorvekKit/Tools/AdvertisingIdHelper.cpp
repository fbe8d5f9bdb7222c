/*
 * Reads the advertising id through a Java helper class, and settles on a device id that stays the
 * same across launches. The id and the finished flag are static state: MorvekKitStartUp starts the
 * read, waits for the flag and then uses the id.
 */
#include "MorvekKit/Tools/AdvertisingIdHelper.h"

#include "MorvekKit/Config/MorvekKitConfig.h"
#include "MorvekKit/StartUp/MorvekKitStartUp.h"
#include "MorvekKit/Tools/Logger.h"
#include "MorvekKit/Tools/PrefsStorage.h"
#include "engine/app/SystemInfo.h"
#include "engine/services/Services.h"

namespace MorvekKit {

void AdvertisingIdHelper::StartReadingAdvertisingId(bool isChildModeActive) {
    advertisingId_.clear();
    if (!isChildModeActive) {
        if (auto* services = Engine::Services::Current(); services && services->android().IsAndroid()) {
            auto r = services->android().CallStatic(kAndroidClass, "getAdvertisingId", {}, true);
            if (r.ok) advertisingId_ = r.value;
        }
    }
    // Set even when no id was obtained; otherwise the wait in Initialize would not end.
    finished_ = true;
}

// The first answer is stored and wins from then on, so a later change of the advertising id does
// not change the device id.
std::string AdvertisingIdHelper::DeviceId() {
    if (auto stored = PrefsStorage::DeviceId()) return *stored;
    std::string id = Engine::SystemInfo::deviceUniqueIdentifier();
    if (id.empty()) id = advertisingId_;
    if (id.empty()) id = RandomString(40);
    PrefsStorage::SetDeviceId(id);
    return id;
}

AdvertisingIdSharingStatus AdvertisingIdHelper::ADIDSharingStatus() {
    if (MorvekKitConfig::Get()->Stat.ADIDContestMode == AdvertisingIdContestMode::EXTERNAL)
        return MorvekKitStartUp::ExternalAdvertisingIdSharingStatus;
    return AdvertisingIdSharingStatus::DidNotAsk;
}

std::string AdvertisingIdHelper::RandomString(int length) {
    static const char* digits = "0123456789abcdef";
    static std::mt19937 generator{std::random_device{}()};
    // Both bounds are included, which matches the 16 digits.
    std::uniform_int_distribution<int> pick(0, 15);
    std::string out;
    for (int i = 0; i < length; ++i) out += digits[pick(generator)];
    return out;
}

// Finishes the request on failure too, leaving the previous id untouched.
void AdvertisingIdHelper::AdvertisingIdentifierCallback(const std::string& advertisingId, bool userAllowedTracking,
                                                        const std::string& errorMsg) {
    if (userAllowedTracking && errorMsg.empty())
        advertisingId_ = advertisingId;
    else
        Logger::LogWarning("Failed to get AdvertisingId -- " + errorMsg +
                           " (tracking allowed by user: " + (userAllowedTracking ? "True" : "False") + ")");
    finished_ = true;
}

}  // namespace MorvekKit
