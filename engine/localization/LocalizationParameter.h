#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

// Shortest text that reads back as the same number, never in exponent form and
// without trailing zeros: 5 -> "5", 2.5 -> "2.5", 2.7f -> "2.7". -0 is "0".
std::string FormatNumber(double value);
std::string FormatNumber(float value);
std::string FormatNumber(long long value);
std::string FormatNumber(unsigned long long value);

// One named parameter of a translation, filled into its "{[name]}" placeholders.
// A text value may be a term, which is translated before it is filled in; a
// number is formatted and filled in as it is.
struct LocalizationParameter {
    LocalizationParameter(std::string parameterName, std::string text)
        : name(std::move(parameterName)), value(std::move(text)) {}
    LocalizationParameter(std::string parameterName, const char* text)
        : name(std::move(parameterName)), value(text != nullptr ? text : "") {}
    LocalizationParameter(std::string parameterName, std::string_view text)
        : name(std::move(parameterName)), value(text) {}

    template <typename T>
        requires(std::is_arithmetic_v<T> && !std::same_as<T, bool>)
    LocalizationParameter(std::string parameterName, T number)
        : name(std::move(parameterName)), value(Format(number)), isNumber(true) {}

    std::string name;
    std::string value;      // the text, or the formatted number
    bool isNumber = false;  // numbers are never looked up as terms

private:
    template <typename T>
    static std::string Format(T number) {
        if constexpr (std::is_floating_point_v<T>) {
            if constexpr (std::is_same_v<T, float>) {
                return FormatNumber(number);
            } else {
                return FormatNumber(static_cast<double>(number));
            }
        } else if constexpr (std::is_signed_v<T>) {
            return FormatNumber(static_cast<long long>(number));
        } else {
            return FormatNumber(static_cast<unsigned long long>(number));
        }
    }
};

} // namespace Engine
