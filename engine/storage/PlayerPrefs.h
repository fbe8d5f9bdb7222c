#pragma once

#include <string>

namespace Engine {

class KeyValueStore;

// Static access to the current runtime's store (its context), as game code
// expects. With no runtime or no store set, reads give the default and writes
// are dropped. A store that is destroyed while current unsets itself.
class PlayerPrefs {
public:
    PlayerPrefs() = delete;

    static void SetCurrent(KeyValueStore* store);
    static KeyValueStore* Current();

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, std::string defaultValue = "");

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();
};

} // namespace Engine
