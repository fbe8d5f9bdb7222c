#pragma once
// Enumerations authored as their names ("If", "Hold", "InOutQuad"): clearer data than numbers, and a
// misspelt name is a load error that lists the valid ones.
#include <span>
#include <string>

#include "engine/formats/FieldVisitor.h"

namespace Engine {

template <class E>
struct EnumEntry {
    E value;
    const char* name;
};
// A view of a static table: static constexpr EnumEntry<Mode> kModes[] = {...};
template <class E>
using EnumNames = std::span<const EnumEntry<E>>;

template <class E>
const char* EnumName(E value, EnumNames<E> names) {
    for (const auto& [v, n] : names)
        if (v == value) return n;
    return "";
}

template <class E>
bool ParseEnum(const std::string& text, E& out, EnumNames<E> names) {
    for (const auto& [v, n] : names)
        if (text == n) {
            out = v;
            return true;
        }
    return false;
}

template <class E>
void VisitEnumText(FieldVisitor& f, const char* name, E& value, EnumNames<E> names) {
    std::string text = EnumName(value, names);
    f.Value(name, text);
    if (!f.IsReading() || ParseEnum(text, value, names)) return;
    std::string valid;
    for (const auto& [v, n] : names) valid += (valid.empty() ? "" : ", ") + std::string(n);
    f.Error(name, "unknown value '" + text + "' (expected one of " + valid + ")");
}

}  // namespace Engine
