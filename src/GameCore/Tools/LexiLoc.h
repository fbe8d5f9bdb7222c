#pragma once
// The game's front over the engine's localisation tables (Engine::LocalizationManager::Current).
// With no tables loaded every text is empty.
#include <string>
#include <vector>

#include "engine/localization/LocalizationParameter.h"

namespace GameCore {

class LexiLoc {
public:
    LexiLoc() = delete;

    using Parameter = Engine::LocalizationParameter;

    // The term's translation in the current language, prepared for display when the language
    // is written right to left; empty for a missing term.
    static std::string Get(const std::string& term);
    // Get(term), then the named parameters applied; a text value that is itself a term is
    // translated as well.
    static std::string Get(const std::string& term, const std::vector<Parameter>& parametres);
    static std::string Localized(const std::string& str) { return Get(str); }

    static void SetLanguage(const std::string& language);
    static std::vector<std::string> GetLanguages();
    static std::string GetCurrentLanguage();
};

}  // namespace GameCore
