/*
 * Converts between key names and codes by linear search over a table generated from
 * ENGINE_KEYCODES.
 */
#include "engine/input/KeyCode.h"

#include <utility>

namespace Engine {

namespace {
constexpr std::pair<const char*, KeyCode> kNames[] = {
#define ENGINE_KEYCODE_NAME(name, value) {#name, KeyCode::name},
    ENGINE_KEYCODES(ENGINE_KEYCODE_NAME)
#undef ENGINE_KEYCODE_NAME
};
}  // namespace

bool KeyCodeFromName(const std::string& name, KeyCode& out) {
    for (auto& [n, k] : kNames)
        if (name == n) {
            out = k;
            return true;
        }
    // out is left untouched, so callers set their own fallback first.
    return false;
}

const char* KeyCodeName(KeyCode key) {
    for (auto& [n, k] : kNames)
        if (k == key) return n;
    return "";
}

}  // namespace Engine
