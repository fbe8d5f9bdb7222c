#pragma once
// Typed front over the platform key-value store (Engine::PlayerPrefs): bools as integers
// (anything but 0 reads true), doubles as their shortest text. Nothing here flushes the store,
// except Pack_OnUpdate.
#include <string>

#include "GameCore/User/Res.h"

namespace GameCore {

class ResPack;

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
    // A stored text that is not a number is std::invalid_argument.
    static double GetDouble(const std::string& key, double defaultValue = 0);
    static void SetDouble(const std::string& key, double value);

    // From now on every change of the pack is stored (as a 32-bit float under the type's name)
    // and flushed.
    static void SubscribeRes(ResPack& pack);
    static void Pack_OnUpdate(Res::TypeEnum type, double newValue, double delta);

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
