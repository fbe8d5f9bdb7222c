/*
 * Converts typed values to and from the entries of PlayerPrefs. Reading a double or a date tries
 * the invariant form first and then the device culture's form, while writing produces the
 * invariant form alone, so an old entry changes form when it is next set. Resource amounts take a
 * separate path: LoadRes fills a pack from the store, and SubscribeRes connects the pack's
 * OnUpdate to Pack_OnUpdate, which writes changes back. The tutorial flags are plain bools
 * combined by IsTutorial.
 */
#include "GameCore/User/SaveManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "Data/StartUserConfig.h"
#include "GameCore/Tools/Log.h"
#include "GameCore/User/ResPack.h"
#include "Statistic/Statistic.h"
#include "engine/core/Runtime.h"
#include "engine/localization/LocalizationParameter.h"
#include "engine/storage/PlayerPrefs.h"

namespace GameCore {

namespace {
// These strings are store keys: renaming one makes values already saved under it read as absent.
const char* const kAllTutor = "IsFinishAllTutor";
const char* const kGameTutor = "IsFinishGameTutor";
const char* const kMenuTutor = "IsFinishMenuTutor";
const char* const kActiveOffer = "ActiveOffer";

std::string DeviceCulture() {
    if (Engine::Runtime* rt = Engine::Runtime::Current()) return rt->wallClock().Culture();
    // Without a running runtime, parsing falls back to a decimal point and month-first dates.
    return "en-US";
}

std::string Language(const std::string& culture) {
    // "de-DE" gives "de"; a culture without a separator is taken whole, since substr accepts npos
    // as its length.
    std::string lang = culture.substr(0, culture.find_first_of("-_"));
    std::transform(lang.begin(), lang.end(), lang.begin(), [](unsigned char c) { return std::tolower(c); });
    return lang;
}

// Languages whose number format writes a decimal comma.
bool DecimalComma(const std::string& culture) {
    static const char* const kComma[] = {"az", "be", "bg", "ca", "cs", "da", "de", "el", "es", "et", "fi",
                                         "fr", "hr", "hu", "id", "it", "kk", "lt", "lv", "nb", "nl", "no",
                                         "pl", "pt", "ro", "ru", "sk", "sl", "sr", "sv", "tr", "uk", "vi"};
    std::string lang = Language(culture);
    // These two are exceptions to the "es" entry in the list, so the full culture is compared, not
    // just the language.
    if (culture == "es-MX" || culture == "es-US") return false;
    return std::any_of(std::begin(kComma), std::end(kComma), [&](const char* l) { return lang == l; });
}

std::optional<double> ParseInvariant(const std::string& text) {
    if (text.empty() || text.front() == '+') return std::nullopt;
    double v = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, v, std::chars_format::general);
    // The whole text must be consumed: "1,5" stops at the comma and is refused, which lets
    // ParseDouble try the comma form. from_chars also accepts "inf" and "nan", so the finite check
    // turns those away.
    if (ec != std::errc() || ptr != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

int DaysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The month indexes the table directly and must be 1 to 12. February has 29 days in 2000 but
    // 28 in 1900.
    return month == 2 && leap ? 29 : kDays[month - 1];
}

bool Valid(const Engine::DateTimeParts& p) {
    // The month's range is tested before DaysInMonth is called, because && stops at the first
    // failure and keeps the table index in bounds.
    return p.year >= 1 && p.year <= 9999 && p.month >= 1 && p.month <= 12 && p.day >= 1 &&
           p.day <= DaysInMonth(p.year, p.month) && p.hour >= 0 && p.hour <= 23 && p.minute >= 0 && p.minute <= 59 &&
           p.second >= 0 && p.second <= 59 && p.millisecond >= 0 && p.millisecond <= 999;
}

// "yyyy-MM-ddTHH:mm:ss", an optional fraction of 1 to 7 digits, an optional "Z".
std::optional<Engine::DateTimeParts> ParseIso(const std::string& text) {
    Engine::DateTimeParts p;
    int used = 0;
    // The widths in the format are only maximums, so "2024-1-5T..." would also yield six fields.
    // Requiring 19 consumed characters enforces the zero-padded form; %n itself is not counted in
    // the result.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &p.year, &p.month, &p.day, &p.hour, &p.minute, &p.second,
                    &used) != 6 ||
        used != 19)
        return std::nullopt;
    size_t i = 19;
    if (i < text.size() && text[i] == '.') {
        size_t start = ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
        size_t digits = i - start;
        if (digits == 0 || digits > 7) return std::nullopt;
        // Padding to seven digits makes the first three milliseconds: ".5" becomes "5000000" and
        // reads as 500. Finer digits are dropped.
        std::string frac = text.substr(start, digits) + std::string(7 - digits, '0');
        p.millisecond = std::stoi(frac.substr(0, 3));
    }
    // The "Z" is accepted but not recorded, and no time zone conversion takes place.
    if (i < text.size() && text[i] == 'Z') ++i;
    if (i != text.size() || !Valid(p)) return std::nullopt;
    return p;
}

// The device's general date form: day, month and year in the culture's order (year first
// when it has four digits; month first for the United States), then the time, with an
// optional AM/PM marker.
std::optional<Engine::DateTimeParts> ParseDeviceDate(const std::string& text, const std::string& culture) {
    // The text is cut into digit runs and at most one word; separators only divide the runs.
    // "31.12.2023 18:05:09" gives 31, 12, 2023, 18, 05, 09.
    std::vector<std::string> numbers;
    std::string marker;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isdigit(c)) {
            size_t start = i;
            while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
            numbers.push_back(text.substr(start, i - start));
        } else if (std::isalpha(c)) {
            size_t start = i;
            while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) ++i;
            if (!marker.empty()) return std::nullopt;
            marker = text.substr(start, i - start);
            std::transform(marker.begin(), marker.end(), marker.begin(),
                           [](unsigned char m) { return std::toupper(m); });
            if (marker != "AM" && marker != "PM") return std::nullopt;
        } else if (c == '.' || c == '/' || c == '-' || c == ':' || c == ' ') {
            ++i;
        } else {
            return std::nullopt;
        }
    }
    // Five numbers mean a time without seconds, for which num(5) below returns 0.
    if (numbers.size() != 5 && numbers.size() != 6) return std::nullopt;
    // At most four digits per run also keeps std::stoi within the range of int.
    for (const auto& n : numbers)
        if (n.size() > 4) return std::nullopt;
    auto num = [&](size_t k) { return k < numbers.size() ? std::stoi(numbers[k]) : 0; };
    Engine::DateTimeParts p;
    if (numbers[0].size() == 4) {
        p.year = num(0), p.month = num(1), p.day = num(2);
    } else if (numbers[2].size() != 4) {
        // With neither the first nor the third number four digits long, the year is unclear, so a
        // two-digit year is refused.
        return std::nullopt;
    } else if (culture == "en-US") {
        // "5/6/2023" is 6 May here and 5 June in the branch below.
        p.month = num(0), p.day = num(1), p.year = num(2);
    } else {
        p.day = num(0), p.month = num(1), p.year = num(2);
    }
    p.hour = num(3), p.minute = num(4), p.second = num(5);
    if (!marker.empty()) {
        if (p.hour < 1 || p.hour > 12) return std::nullopt;
        // The remainder maps 12 to 0 before the PM offset: 12 AM is 0, 12 PM is 12 and 3 PM is 15.
        p.hour = p.hour % 12 + (marker == "PM" ? 12 : 0);
    }
    if (!Valid(p)) return std::nullopt;
    return p;
}
}  // namespace

std::string SaveManager::GetString(const std::string& key, const std::string& def) {
    return Engine::PlayerPrefs::GetString(key, def);
}
void SaveManager::SetString(const std::string& key, const std::string& value) {
    Engine::PlayerPrefs::SetString(key, value);
}
int SaveManager::GetInt(const std::string& key, int def) { return Engine::PlayerPrefs::GetInt(key, def); }
void SaveManager::SetInt(const std::string& key, int value) { Engine::PlayerPrefs::SetInt(key, value); }
float SaveManager::GetFloat(const std::string& key, float def) { return Engine::PlayerPrefs::GetFloat(key, def); }
void SaveManager::SetFloat(const std::string& key, float value) { Engine::PlayerPrefs::SetFloat(key, value); }
bool SaveManager::GetBool(const std::string& key, bool def) { return GetInt(key, def ? 1 : 0) != 0; }
void SaveManager::SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }
void SaveManager::DeleteKey(const std::string& key) { Engine::PlayerPrefs::DeleteKey(key); }

std::string SaveManager::FormatDouble(double value) { return Engine::FormatNumber(value); }

std::optional<double> SaveManager::ParseDouble(const std::string& text, const std::string& culture) {
    // The invariant reading wins under every culture, so "1.234" is 1.234 even for "de-DE".
    if (auto v = ParseInvariant(text)) return v;
    // Text with a point is not reinterpreted, so "1.234,5" is refused, while "1,5" under "de-DE"
    // becomes 1.5.
    if (!DecimalComma(culture) || text.find('.') != std::string::npos) return std::nullopt;
    std::string dotted = text;
    std::replace(dotted.begin(), dotted.end(), ',', '.');
    return ParseInvariant(dotted);
}

double SaveManager::GetDouble(const std::string& key, double def) {
    // An absent key gives the default silently; only text that is present but unreadable,
    // including empty text, is logged.
    if (!Engine::PlayerPrefs::HasKey(key)) return def;
    std::string text = GetString(key, "");
    if (auto v = ParseDouble(text, DeviceCulture())) return *v;
    Log::Error("SaveManager: \"{0}\" holds \"{1}\", not a number; reading {2}", key, text, def);
    return def;
}

void SaveManager::SetDouble(const std::string& key, double value) { SetString(key, FormatDouble(value)); }

std::string SaveManager::FormatTime(const Engine::DateTimeParts& p) {
    char buf[40];
    // Milliseconds are scaled to seven digits, so 250 is written as "2500000", and ParseIso
    // recovers 250 from the first three.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07d", p.year, p.month, p.day, p.hour, p.minute,
                  p.second, p.millisecond * 10000);
    return buf;
}

std::optional<Engine::DateTimeParts> SaveManager::ParseTime(const std::string& text, const std::string& culture) {
    if (auto p = ParseIso(text)) return p;
    // ISO-like text that ParseIso refused fails here too, because its "T" is neither AM nor PM.
    return ParseDeviceDate(text, culture);
}

Engine::DateTimeParts SaveManager::GetTime(const std::string& key, const Engine::DateTimeParts& def) {
    if (!Engine::PlayerPrefs::HasKey(key)) return def;
    std::string text = GetString(key, "");
    if (auto p = ParseTime(text, DeviceCulture())) return *p;
    Log::Error("SaveManager: \"{0}\" holds \"{1}\", not a date; reading {2}", key, text, FormatTime(def));
    return def;
}

void SaveManager::SetTime(const std::string& key, const Engine::DateTimeParts& value) {
    SetString(key, FormatTime(value));
}

void SaveManager::LoadRes(ResPack& pack, const Data::StartUserConfig* config) {
    for (Res::TypeEnum type : ResPack::AllTypes()) {
        float start = config ? static_cast<float>(config->GetStartResValue(type)) : 0.0f;
        // Set raises the pack's OnUpdate, so a pack already passed to SubscribeRes writes each
        // loaded amount straight back to the store.
        pack.Get(type).Set(GetFloat(Res::TypeName(type), start));
    }
}

void SaveManager::SaveActiveOffer(const std::string& productId) { SetString(kActiveOffer, productId); }
std::string SaveManager::GetActiveOffer() { return GetString(kActiveOffer, ""); }

void SaveManager::SubscribeRes(ResPack& pack) {
    pack.OnUpdate.Subscribe(ResPack::ResUpdatedHandler(&SaveManager::Pack_OnUpdate));
}

void SaveManager::Pack_OnUpdate(Res::TypeEnum type, double newValue, double) {
    Engine::PlayerPrefs::SetFloat(Res::TypeName(type), static_cast<float>(newValue));
    // Each change flushes by itself, so moving four non-zero amounts into a subscribed pack
    // flushes four times.
    Engine::PlayerPrefs::Save();
}

bool SaveManager::IsFinishAllTutorial() { return GetBool(kAllTutor, false); }
void SaveManager::set_IsFinishAllTutorial(bool value) {
    SetBool(kAllTutor, value);
    // Clearing the flag sends nothing.
    if (value) Analytics::Statistic::SendUniqueMarketing("af_tutorial_complete");
}
bool SaveManager::IsFinishGameTutorial() { return GetBool(kGameTutor, false); }
void SaveManager::set_IsFinishGameTutorial(bool value) { SetBool(kGameTutor, value); }
bool SaveManager::IsFinishMenuTutorial() { return GetBool(kMenuTutor, false); }
void SaveManager::set_IsFinishMenuTutorial(bool value) { SetBool(kMenuTutor, value); }

// Absent flags read as false, so a new user counts as being in the tutorial.
bool SaveManager::IsTutorial() { return !(IsFinishAllTutorial() && IsFinishGameTutorial() && IsFinishMenuTutorial()); }

}  // namespace GameCore
