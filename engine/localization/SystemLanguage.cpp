/*
 * Maps a locale such as "de_DE.UTF-8" to an engine language name, taking the locale from the
 * environment if asked. The locale is stripped to language and region, and the lower-cased
 * language code is looked up in a table. Chinese goes to ChineseName instead, because its name
 * also depends on script or region. Unmatched codes give "Unknown".
 */
#include "engine/localization/SystemLanguage.h"

#include <cstdlib>
#include <utility>

namespace Engine {

namespace {

// ISO 639 codes (with the old "iw", "in" and "no") to the engine's names.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"},
    {"bg", "Bulgarian"},  {"ca", "Catalan"},    {"cs", "Czech"},      {"da", "Danish"},
    {"nl", "Dutch"},      {"en", "English"},    {"et", "Estonian"},   {"fo", "Faroese"},
    {"fi", "Finnish"},    {"fr", "French"},     {"de", "German"},     {"el", "Greek"},
    {"he", "Hebrew"},     {"iw", "Hebrew"},     {"hu", "Hungarian"},  {"is", "Icelandic"},
    {"id", "Indonesian"}, {"in", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"},
    {"ko", "Korean"},     {"lv", "Latvian"},    {"lt", "Lithuanian"}, {"nb", "Norwegian"},
    {"nn", "Norwegian"},  {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"},
    {"ro", "Romanian"},   {"ru", "Russian"},    {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"},
    {"bs", "SerboCroatian"}, {"sh", "SerboCroatian"}, {"sk", "Slovak"}, {"sl", "Slovenian"},
    {"es", "Spanish"},    {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},
    {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"hi", "Hindi"},      {"zh", "Chinese"},
};

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string ChineseName(std::string_view rest) {
    // The part after the language: a script ("Hans"/"Hant") or a region.
    std::string tail = Lower(rest);
    for (char& c : tail) {
        if (c == '-') c = '_';
    }
    // Compares whole parts between underscores, not substrings. For "hant_cn" it tests "hant",
    // then "cn"; an empty tail is tested once and the loop ends.
    const auto has = [&](std::string_view part) {
        std::size_t start = 0;
        while (start <= tail.size()) {
            std::size_t end = tail.find('_', start);
            if (end == std::string::npos) end = tail.size();
            if (std::string_view(tail).substr(start, end - start) == part) return true;
            start = end + 1;
        }
        return false;
    };
    // A script says more than a region: "zh-Hant-CN" is written in traditional characters.
    if (has("hans")) return "ChineseSimplified";
    if (has("hant")) return "ChineseTraditional";
    if (has("cn") || has("sg")) return "ChineseSimplified";
    if (has("tw") || has("hk") || has("mo")) return "ChineseTraditional";
    // Reached for plain "zh" or a part not listed above.
    return "Chinese";
}

} // namespace

std::string SystemLanguageName(std::string_view locale) {
    // Drop ".codeset" and "@modifier": "sr_RS.UTF-8@latin" -> "sr_RS".
    locale = locale.substr(0, locale.find_first_of(".@"));
    // "zh-TW" splits at 2 into "zh" and "TW", which leads to ChineseTraditional. Without a
    // separator the whole locale is the code and rest is empty.
    const std::size_t sep = locale.find_first_of("_-");
    const std::string code = Lower(locale.substr(0, sep));
    const std::string_view rest = sep == std::string_view::npos ? std::string_view{} : locale.substr(sep + 1);
    if (code == "zh") return ChineseName(rest);
    for (const auto& [iso, name] : kLanguages) {
        if (code == iso) return std::string(name);
    }
    return "Unknown";
}

std::string SystemLanguageFromEnvironment() {
    // Follows the POSIX order of precedence. The first variable that is set and not empty decides,
    // even when its value, such as "C", gives "Unknown"; later ones are then not consulted.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (value != nullptr && *value != '\0') return SystemLanguageName(value);
    }
    return "Unknown";
}

} // namespace Engine
