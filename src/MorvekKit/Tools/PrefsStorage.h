#pragma once
// The kit's identity keys in the platform key-value store. Every write saves at once; writing no
// text deletes the key. "installId", "token", "userId", "username", "deviceId", "googleId",
// "appleId", "facebookId", "build" and "language" are shared with the older kit.
#include <optional>
#include <string>

namespace MorvekKit {

class PrefsStorage {
public:
    PrefsStorage() = delete;

    static constexpr const char* kInstallId = "installId";
    static constexpr const char* kIsAttributionDataSent = "isAttributionDataSent";
    static constexpr const char* kToken = "token";
    static constexpr const char* kUserId = "userId";
    static constexpr const char* kUsername = "username";
    static constexpr const char* kDeviceId = "deviceId";
    static constexpr const char* kGoogleId = "googleId";
    static constexpr const char* kAppleId = "appleId";
    static constexpr const char* kFacebookId = "facebookId";
    static constexpr const char* kLanguage = "language";
    static constexpr const char* kBuild = "build";
    static constexpr const char* kCustomConnectionIp = "customConnectionIp";
    static constexpr const char* kMarket = "market";
    static constexpr const char* kLastVisit = "lastVisit";
    static constexpr const char* kApplicationPauseLastTime = "applicationPauseLastTime";
    static constexpr const char* kVersion = "version";
    static constexpr const char* kCurrency = "currency";

    static int InstallId();  // -1 when absent
    static void SetInstallId(int v);
    static bool IsAttributionDataSent();
    static void SetIsAttributionDataSent(bool v);
    static std::optional<std::string> Token();
    static void SetToken(const std::optional<std::string>& v);
    static int UserId();  // -1 when absent
    static void SetUserId(int v);
    static std::optional<std::string> Username();
    static void SetUsername(const std::optional<std::string>& v);
    static std::optional<std::string> DeviceId();
    static void SetDeviceId(const std::optional<std::string>& v);
    static std::optional<std::string> GoogleId();
    static void SetGoogleId(const std::optional<std::string>& v);
    static std::optional<std::string> AppleId();
    static void SetAppleId(const std::optional<std::string>& v);
    static std::optional<std::string> FacebookId();
    static void SetFacebookId(const std::optional<std::string>& v);
    static std::optional<std::string> Language();
    static void SetLanguage(const std::optional<std::string>& v);
    static int Build();  // 1 when absent
    static void SetBuild(int v);
    static std::optional<std::string> CustomConnectionIp();
    static void SetCustomConnectionIp(const std::optional<std::string>& v);
    static std::string Market();  // "google" when absent
    static void SetMarket(const std::optional<std::string>& v);
    static int LastVisitStamp();
    static void SetLastVisitStamp(int v);
    static int ApplicationPauseLastTime();
    static void SetApplicationPauseLastTime(int v);

    // Deletes every key of the store, the game's own included, and saves.
    static void ClearAll();
};

}  // namespace MorvekKit
