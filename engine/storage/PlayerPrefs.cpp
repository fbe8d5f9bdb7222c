/*
 * Static front for the key-value store registered in the current runtime's context. Each call
 * looks the store up afresh, so a change of runtime or store takes effect at once. With no runtime
 * or no store, reads return the caller's default and writes do nothing.
 */
#include "engine/storage/PlayerPrefs.h"

#include "engine/core/Runtime.h"
#include "engine/storage/KeyValueStore.h"

#include <utility>

namespace Engine {
namespace {
KeyValueStore* Store() {
    auto* rt = Runtime::Current();
    return rt ? rt->context().store : nullptr;
}
}  // namespace

// Stores a bare pointer and takes no ownership; the store's destructor clears it if it is still
// the current one. Without a runtime the call has no effect.
void PlayerPrefs::SetCurrent(KeyValueStore* store) {
    if (auto* rt = Runtime::Current()) rt->context().store = store;
}

KeyValueStore* PlayerPrefs::Current() { return Store(); }

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    KeyValueStore* store = Store();
    return store ? store->GetInt(key, defaultValue) : defaultValue;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    KeyValueStore* store = Store();
    return store ? store->GetFloat(key, defaultValue) : defaultValue;
}

std::string PlayerPrefs::GetString(const std::string& key, std::string defaultValue) {
    KeyValueStore* store = Store();
    // Only one branch runs, so the default is never read after being moved from.
    return store ? store->GetString(key, std::move(defaultValue)) : defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    KeyValueStore* store = Store();
    if (store) store->SetInt(key, value);
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    KeyValueStore* store = Store();
    if (store) store->SetFloat(key, value);
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    KeyValueStore* store = Store();
    if (store) store->SetString(key, value);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    KeyValueStore* store = Store();
    // False can also mean that no store is registered.
    return store && store->HasKey(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    KeyValueStore* store = Store();
    if (store) store->DeleteKey(key);
}

void PlayerPrefs::DeleteAll() {
    KeyValueStore* store = Store();
    if (store) store->DeleteAll();
}

void PlayerPrefs::Save() {
    KeyValueStore* store = Store();
    if (store) store->Save();
}

} // namespace Engine
