#pragma once
// Typed front over the platform key-value store (Engine::PlayerPrefs): bools as integers
// (anything but 0 reads true), doubles as their shortest invariant text, dates as round-trip
// ISO 8601 text. Doubles and dates written by an older build in the device's own format are
// still read. Nothing here flushes the store, except Pack_OnUpdate.
#include <optional>
#include <string>

#include "GameCore/User/Res.h"
#include "engine/core/Clock.h"

namespace GameCore {

class ResPack;
namespace Data {
class StartUserConfig;
}

class SaveManager {
public:
    SaveManager() = delete;

    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static bool GetBool(const std::string& key, bool defaultValue = false);
    static void SetBool(const std::string& key, bool value);
    static void DeleteKey(const std::string& key);
    // The invariant text, else the device's number format (the wall clock's culture); any other
    // text gives the default and an error in the log.
    static double GetDouble(const std::string& key, double defaultValue = 0);
    static void SetDouble(const std::string& key, double value);
    // The ISO 8601 text, else the device's date format; any other text gives the default and an
    // error in the log.
    static Engine::DateTimeParts GetTime(const std::string& key, const Engine::DateTimeParts& defaultValue);
    static void SetTime(const std::string& key, const Engine::DateTimeParts& value);

    // Text forms: doubles and dates as written, and as parsed under a culture ("de-DE").
    static std::string FormatDouble(double value);
    static std::optional<double> ParseDouble(const std::string& text, const std::string& culture);
    static std::string FormatTime(const Engine::DateTimeParts& value);
    static std::optional<Engine::DateTimeParts> ParseTime(const std::string& text, const std::string& culture);

    // Each member in type order takes its stored amount (the start amount when absent) and
    // raises (value, 0).
    static void LoadRes(ResPack& pack, const Data::StartUserConfig* config);

    // From now on every change of the pack is stored (as a 32-bit float under the type's name)
    // and flushed.
    static void SubscribeRes(ResPack& pack);
    static void Pack_OnUpdate(Res::TypeEnum type, double newValue, double delta);

    // The product id of the running special offer ("ActiveOffer"); empty when none.
    static void SaveActiveOffer(const std::string& productId);
    static std::string GetActiveOffer();

    static bool IsFinishAllTutorial();
    // Setting true also sends the once-only marketing event "af_tutorial_complete".
    static void set_IsFinishAllTutorial(bool value);
    static bool IsFinishGameTutorial();
    static void set_IsFinishGameTutorial(bool value);
    static bool IsFinishMenuTutorial();
    static void set_IsFinishMenuTutorial(bool value);
    // False only when all three tutorial flags are set.
    static bool IsTutorial();
};

}  // namespace GameCore
