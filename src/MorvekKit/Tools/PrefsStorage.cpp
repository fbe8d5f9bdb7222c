/*
 * Typed access to the kit's values in the engine's PlayerPrefs, with one getter and one setter per
 * key. Getters read the store directly and keep no copy, so they see a change made elsewhere under
 * the same key. Setters go through SetText or SetInteger, which save after the write. Absent
 * optional texts read as nullopt, while integers, the flag and the market fall back to a default.
 */
#include "MorvekKit/Tools/PrefsStorage.h"

#include "engine/storage/PlayerPrefs.h"

namespace MorvekKit {

using Engine::PlayerPrefs;

namespace {
// The key is checked first so that absent and empty stay apart: a stored empty text returns an
// empty string, an absent key returns nullopt.
std::optional<std::string> GetText(const char* key) {
    if (!PlayerPrefs::HasKey(key)) return std::nullopt;
    return PlayerPrefs::GetString(key);
}
void SetText(const char* key, const std::optional<std::string>& v) {
    if (v)
        PlayerPrefs::SetString(key, *v);
    else
        PlayerPrefs::DeleteKey(key);
    // Runs after both branches, so a deletion is saved just as a new value is.
    PlayerPrefs::Save();
}
void SetInteger(const char* key, int v) {
    PlayerPrefs::SetInt(key, v);
    PlayerPrefs::Save();
}
}  // namespace

int PrefsStorage::InstallId() { return PlayerPrefs::GetInt(kInstallId, -1); }
void PrefsStorage::SetInstallId(int v) { SetInteger(kInstallId, v); }
// The flag is kept as an integer, and only a stored 1 reads as true; an absent key or another
// number is false.
bool PrefsStorage::IsAttributionDataSent() { return PlayerPrefs::GetInt(kIsAttributionDataSent, 0) == 1; }
void PrefsStorage::SetIsAttributionDataSent(bool v) { SetInteger(kIsAttributionDataSent, v ? 1 : 0); }
std::optional<std::string> PrefsStorage::Token() { return GetText(kToken); }
void PrefsStorage::SetToken(const std::optional<std::string>& v) { SetText(kToken, v); }
int PrefsStorage::UserId() { return PlayerPrefs::GetInt(kUserId, -1); }
void PrefsStorage::SetUserId(int v) { SetInteger(kUserId, v); }
std::optional<std::string> PrefsStorage::Username() { return GetText(kUsername); }
void PrefsStorage::SetUsername(const std::optional<std::string>& v) { SetText(kUsername, v); }
std::optional<std::string> PrefsStorage::DeviceId() { return GetText(kDeviceId); }
void PrefsStorage::SetDeviceId(const std::optional<std::string>& v) { SetText(kDeviceId, v); }
std::optional<std::string> PrefsStorage::GoogleId() { return GetText(kGoogleId); }
void PrefsStorage::SetGoogleId(const std::optional<std::string>& v) { SetText(kGoogleId, v); }
std::optional<std::string> PrefsStorage::AppleId() { return GetText(kAppleId); }
void PrefsStorage::SetAppleId(const std::optional<std::string>& v) { SetText(kAppleId, v); }
std::optional<std::string> PrefsStorage::FacebookId() { return GetText(kFacebookId); }
void PrefsStorage::SetFacebookId(const std::optional<std::string>& v) { SetText(kFacebookId, v); }
std::optional<std::string> PrefsStorage::Language() { return GetText(kLanguage); }
void PrefsStorage::SetLanguage(const std::optional<std::string>& v) { SetText(kLanguage, v); }
int PrefsStorage::Build() { return PlayerPrefs::GetInt(kBuild, 1); }
void PrefsStorage::SetBuild(int v) { SetInteger(kBuild, v); }
std::optional<std::string> PrefsStorage::CustomConnectionIp() { return GetText(kCustomConnectionIp); }
void PrefsStorage::SetCustomConnectionIp(const std::optional<std::string>& v) { SetText(kCustomConnectionIp, v); }
// The getter has a default while the setter takes an optional: SetMarket(std::nullopt) deletes the
// key, and the next read gives "google" again.
std::string PrefsStorage::Market() { return PlayerPrefs::GetString(kMarket, "google"); }
void PrefsStorage::SetMarket(const std::optional<std::string>& v) { SetText(kMarket, v); }
// 0 stands for no stored stamp, so a caller can't tell an absent key from a saved 0. The pause
// time below follows the same rule.
int PrefsStorage::LastVisitStamp() { return PlayerPrefs::GetInt(kLastVisit, 0); }
void PrefsStorage::SetLastVisitStamp(int v) { SetInteger(kLastVisit, v); }
int PrefsStorage::ApplicationPauseLastTime() { return PlayerPrefs::GetInt(kApplicationPauseLastTime, 0); }
void PrefsStorage::SetApplicationPauseLastTime(int v) { SetInteger(kApplicationPauseLastTime, v); }

// Afterwards the getters give their absent values: -1 for the install and user ids, 1 for the
// build, nullopt for the optional texts.
void PrefsStorage::ClearAll() {
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
}

}  // namespace MorvekKit
