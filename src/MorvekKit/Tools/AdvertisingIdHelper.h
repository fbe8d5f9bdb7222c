#pragma once
// The advertising identifier, the device id and the sharing status the kit reports.
#include <random>
#include <string>

namespace MorvekKit {

enum class AdvertisingIdSharingStatus { Waiting = 0, DidNotAsk = 1, Agreed = 2, Rejected = 3 };

class AdvertisingIdHelper {
public:
    AdvertisingIdHelper() = delete;

    static constexpr const char* kAndroidClass = "com.morvek.advertising_id_helper.AdvertisingIdGetter";

    // Synchronous: empty in child mode and off Android.
    static void StartReadingAdvertisingId(bool isChildModeActive);
    static const std::string& AdvertisingId() { return advertisingId_; }
    static bool AdvertisingIdRequestFinished() { return finished_; }
    // The stored "deviceId"; else the platform's id, the advertising id or 40 random hex digits, stored.
    static std::string DeviceId();
    static AdvertisingIdSharingStatus ADIDSharingStatus();
    // n characters of "0123456789abcdef"; the generator is seeded from system entropy.
    static std::string RandomString(int length);
    static void AdvertisingIdentifierCallback(const std::string& advertisingId, bool userAllowedTracking,
                                              const std::string& errorMsg);
    static void Reset() {
        advertisingId_.clear();
        finished_ = false;
    }

private:
    static inline std::string advertisingId_;
    static inline bool finished_ = false;
};

}  // namespace MorvekKit
