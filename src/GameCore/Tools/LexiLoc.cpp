/*
 * Fetches texts and language settings through the current localisation manager, looked up again on
 * each call, so nothing is cached here and a language change shows in the next text fetched.
 * Without a manager the getters return empty values and SetLanguage does nothing.
 */
#include "GameCore/Tools/LexiLoc.h"

#include "engine/localization/LocalizationManager.h"
#include "engine/localization/RightToLeft.h"

namespace GameCore {

std::string LexiLoc::Get(const std::string& term) {
    auto* loc = Engine::LocalizationManager::Current();
    if (!loc) return {};
    std::string text = loc->GetTranslation(term);
    if (Engine::IsRTL(loc->CurrentLanguage())) text = Engine::FixRTL(text);
    return text;
}

// The parameters go in after Get has already run the right-to-left pass, so this function does not
// put their values through FixRTL. With no parameters the text comes back with its placeholders
// untouched.
std::string LexiLoc::Get(const std::string& term, const std::vector<Parameter>& parametres) {
    std::string text = Get(term);
    auto* loc = Engine::LocalizationManager::Current();
    if (!loc || parametres.empty()) return text;
    return loc->ApplyParameters(text, parametres);
}

void LexiLoc::SetLanguage(const std::string& language) {
    if (auto* loc = Engine::LocalizationManager::Current()) loc->SetCurrentLanguage(language);
}

std::vector<std::string> LexiLoc::GetLanguages() {
    auto* loc = Engine::LocalizationManager::Current();
    return loc ? loc->EnabledLanguages() : std::vector<std::string>{};
}

std::string LexiLoc::GetCurrentLanguage() {
    auto* loc = Engine::LocalizationManager::Current();
    return loc ? loc->CurrentLanguage() : std::string();
}

}  // namespace GameCore
