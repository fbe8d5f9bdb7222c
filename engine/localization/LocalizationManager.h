#pragma once

#include "engine/localization/LocalizationParameter.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Term tables and the current language. A table is CSV: the header row is
// "Key" followed by one column per language, named as the game names the
// language ("English", "Русский"); every other row is a term and its
// translations. Several tables merge: languages add up in the order they first
// appear, and a later non-empty cell replaces an earlier translation.
class LocalizationManager {
public:
    LocalizationManager() = default;
    ~LocalizationManager();  // unsets itself as the current manager
    LocalizationManager(const LocalizationManager&) = delete;
    LocalizationManager& operator=(const LocalizationManager&) = delete;

    // The manager game code reaches through the static front: the current runtime's; none by default.
    static LocalizationManager* Current();
    static void SetCurrent(LocalizationManager* manager);

    // A table that fails to read or parse is not merged at all; the reason,
    // with the source and line, is in LastError().
    bool LoadTable(const std::filesystem::path& path);
    bool LoadTableFromString(std::string_view text, std::string_view sourceName = "table");
    const std::string& LastError() const { return lastError_; }

    const std::vector<std::string>& Languages() const { return languages_; }
    std::vector<std::string> EnabledLanguages() const;
    bool HasLanguage(std::string_view name) const;
    // Every loaded language starts enabled. Returns false for an unknown name.
    bool SetLanguageEnabled(std::string_view name, bool enabled);

    // The first loaded language becomes current until another is chosen.
    const std::string& CurrentLanguage() const { return currentLanguage_; }
    // Unknown or disabled: the current language stays and false is returned.
    bool SetCurrentLanguage(std::string_view name);

    // False, with out untouched, for a missing term or an empty cell.
    bool TryGetTranslation(std::string_view term, std::string& out) const;
    // Empty for a missing term or an empty cell; the caller decides what to show.
    std::string GetTranslation(std::string_view term) const;

    // Fills every "{[name]}" of text with the first parameter of that name, in
    // one pass (filled-in values are not searched again). A text value that is a
    // term with a translation is replaced by that translation. Placeholders
    // without a parameter stay as they are.
    std::string ApplyParameters(std::string_view text,
                                const std::vector<LocalizationParameter>& parameters) const;

    // Called after the current language changed, in subscription order. A
    // handler may subscribe or unsubscribe (itself included) while it runs.
    int Subscribe(std::function<void()> handler);
    void Unsubscribe(int id);

private:
    int LanguageIndex(std::string_view name) const;
    void RaiseLanguageChanged();

    std::vector<std::string> languages_;
    std::vector<bool> enabled_;
    // Term -> translation per language index; shorter than languages_ when a
    // term came only from tables with fewer languages.
    std::map<std::string, std::vector<std::string>, std::less<>> terms_;
    std::string currentLanguage_;
    int currentIndex_ = -1;
    std::string lastError_;

    std::map<int, std::function<void()>> handlers_;
    int nextHandlerId_ = 1;
};

} // namespace Engine
