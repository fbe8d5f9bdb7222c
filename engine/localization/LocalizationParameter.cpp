/*
 * Turns numbers into plain text for placeholders: floating-point values share one template, while
 * integers go through std::to_string.
 */
#include "engine/localization/LocalizationParameter.h"

#include <charconv>
#include <cmath>

namespace Engine {

namespace {

// Instantiated per type so that each gets its own shortest digits: 2.7f gives "2.7", while
// widening it to double first would give "2.700000047683716".
template <typename F>
std::string FormatFloating(F value) {
    if (value == 0) return "0";  // also folds -0
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Fixed notation of the shortest round-trip digits; 400 covers every double.
    char buffer[400];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

} // namespace

std::string FormatNumber(double value) { return FormatFloating(value); }
std::string FormatNumber(float value) { return FormatFloating(value); }
std::string FormatNumber(long long value) { return std::to_string(value); }
std::string FormatNumber(unsigned long long value) { return std::to_string(value); }

} // namespace Engine
