#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The engine's name of the language of a POSIX locale or language tag:
// "ru_RU.UTF-8" -> "Russian", "be_BY" -> "Belarusian", "pt-BR" -> "Portuguese",
// "zh_TW" -> "ChineseTraditional", "de" -> "German". The names are those of the
// engine's system-language list; anything else ("C", "POSIX", "", an unlisted
// language) is "Unknown".
std::string SystemLanguageName(std::string_view localeOrCode);

// SystemLanguageName of the first of LC_ALL, LC_MESSAGES and LANG that is set
// and not empty (the order in which the C library picks the message locale).
std::string SystemLanguageFromEnvironment();

} // namespace Engine
