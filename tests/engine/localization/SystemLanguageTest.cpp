/*
 * Checks how a locale string such as ru_RU.UTF-8 becomes a language name, and which environment
 * variable supplies that string. SystemLanguageName is tested as a plain mapping.
 * SystemLanguageFromEnvironment runs under the LocaleEnvironment fixture, because its result would
 * otherwise depend on the machine running the tests.
 */
#include "engine/localization/SystemLanguage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

using Engine::SystemLanguageFromEnvironment;
using Engine::SystemLanguageName;

namespace {

TEST(SystemLanguageName, MapsLocalesAndCodes) {
    // Letter case, the encoding after the dot and the modifier after @ make no difference. Several
    // codes can share a name, as sr and hr do. For Chinese the script outranks the region, so
    // zh-Hant-CN is traditional although zh_CN is simplified, and a bare zh stays undecided as
    // Chinese.
    const std::pair<const char*, const char*> cases[] = {
        {"ru_RU.UTF-8", "Russian"},       {"be_BY", "Belarusian"},        {"uk_UA", "Ukrainian"},
        {"en_US", "English"},             {"de", "German"},               {"en_GB.UTF-8", "English"},
        {"RU_ru", "Russian"},             {"pt-BR", "Portuguese"},        {"fr_CA.ISO-8859-1", "French"},
        {"de_DE@euro", "German"},         {"sr_RS.UTF-8@latin", "SerboCroatian"}, {"hr_HR", "SerboCroatian"},
        {"nb_NO", "Norwegian"},           {"nn", "Norwegian"},            {"iw_IL", "Hebrew"},
        {"he", "Hebrew"},                 {"ar_EG", "Arabic"},            {"ja_JP", "Japanese"},
        {"zh_CN.UTF-8", "ChineseSimplified"}, {"zh_SG", "ChineseSimplified"}, {"zh-Hans", "ChineseSimplified"},
        {"zh_TW", "ChineseTraditional"},  {"zh_HK.UTF-8", "ChineseTraditional"}, {"zh-Hant-CN", "ChineseTraditional"},
        {"zh", "Chinese"},                {"C", "Unknown"},               {"C.UTF-8", "Unknown"},
        {"POSIX", "Unknown"},             {"", "Unknown"},                {"xx_YY", "Unknown"},
        {"fa_IR", "Unknown"},             {"english", "Unknown"},
    };
    for (const auto& [locale, name] : cases) EXPECT_EQ(SystemLanguageName(locale), name) << locale;
}

// Sets the three locale variables for one test and puts the old values back.
class LocaleEnvironment : public ::testing::Test {
protected:
    // Listed from the highest precedence to the lowest. The position also links each variable to
    // its entry in saved_.
    static constexpr const char* kVars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

    void SetUp() override {
        for (const char* var : kVars) {
            const char* value = std::getenv(var);
            // The value is copied before unsetenv, which may invalidate the pointer from getenv.
            // An empty optional means the variable was not set at all, which differs from being
            // set to an empty string.
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(var);
        }
    }
    void TearDown() override {
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i]) {
                ::setenv(kVars[i], saved_[i]->c_str(), 1);
            } else {
                ::unsetenv(kVars[i]);
            }
        }
    }

    std::vector<std::optional<std::string>> saved_;
};

TEST_F(LocaleEnvironment, FirstSetNonEmptyVariableWins) {
    // The steps below build on one another: nothing is cleared in between, so each new value has
    // to win over the lower-ranked ones still set.
    EXPECT_EQ(SystemLanguageFromEnvironment(), "Unknown");

    ::setenv("LANG", "uk_UA.UTF-8", 1);
    EXPECT_EQ(SystemLanguageFromEnvironment(), "Ukrainian");

    ::setenv("LC_MESSAGES", "be_BY.UTF-8", 1);
    EXPECT_EQ(SystemLanguageFromEnvironment(), "Belarusian");

    ::setenv("LC_ALL", "", 1);  // empty counts as unset
    EXPECT_EQ(SystemLanguageFromEnvironment(), "Belarusian");

    ::setenv("LC_ALL", "de_DE.UTF-8", 1);
    EXPECT_EQ(SystemLanguageFromEnvironment(), "German");

    ::setenv("LC_ALL", "C", 1);  // set, so it decides even though it names no language
    EXPECT_EQ(SystemLanguageFromEnvironment(), "Unknown");
}

} // namespace
