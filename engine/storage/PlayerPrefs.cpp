#include "engine/storage/PlayerPrefs.h"

#include "engine/storage/KeyValueStore.h"

#include <utility>

namespace Engine {
namespace {
KeyValueStore* g_current = nullptr;
}

void PlayerPrefs::SetCurrent(KeyValueStore* store) { g_current = store; }

KeyValueStore* PlayerPrefs::Current() { return g_current; }

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return g_current ? g_current->GetInt(key, defaultValue) : defaultValue;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return g_current ? g_current->GetFloat(key, defaultValue) : defaultValue;
}

std::string PlayerPrefs::GetString(const std::string& key, std::string defaultValue) {
    return g_current ? g_current->GetString(key, std::move(defaultValue)) : defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    if (g_current) g_current->SetInt(key, value);
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    if (g_current) g_current->SetFloat(key, value);
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    if (g_current) g_current->SetString(key, value);
}

bool PlayerPrefs::HasKey(const std::string& key) { return g_current && g_current->HasKey(key); }

void PlayerPrefs::DeleteKey(const std::string& key) {
    if (g_current) g_current->DeleteKey(key);
}

void PlayerPrefs::DeleteAll() {
    if (g_current) g_current->DeleteAll();
}

void PlayerPrefs::Save() {
    if (g_current) g_current->Save();
}

} // namespace Engine
