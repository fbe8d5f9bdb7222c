/*
 * Holds translated terms in memory, merges CSV tables into them and answers lookups for one
 * current language. Loading goes from file to text to CsvReader rows, which are checked in full
 * before languages_, enabled_ and terms_ change. A language is identified by its index in
 * languages_; enabled_, currentIndex_ and the cells of each term share that index, so languages
 * are appended and never removed or reordered. The first successful load picks a current language,
 * and each actual switch runs the subscribed handlers.
 */
#include "engine/localization/LocalizationManager.h"

#include "engine/core/Runtime.h"

#include "engine/localization/CsvReader.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace Engine {

namespace {

// Strips spaces and tabs only, so a line break from a quoted cell stays. The result is a view into
// s and lives no longer than the text behind it.
std::string_view Trim(std::string_view s) {
    const auto space = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// Folds ASCII letters only; other bytes must match exactly.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::string At(std::string_view source, int line, std::string_view what) {
    std::ostringstream msg;
    msg << source << ':' << line << ": " << what;
    return msg.str();
}

} // namespace

// Clears the slot only while it still points here, so destroying an old manager leaves a newer one
// in place.
LocalizationManager::~LocalizationManager() {
    if (Current() == this) SetCurrent(nullptr);
}

LocalizationManager* LocalizationManager::Current() {
    auto* rt = Runtime::Current();
    return rt ? rt->context().localization : nullptr;
}

// Stores a plain pointer and takes no ownership. Without a current runtime there is nowhere to
// store it and the call does nothing.
void LocalizationManager::SetCurrent(LocalizationManager* manager) {
    if (auto* rt = Runtime::Current()) rt->context().localization = manager;
}

bool LocalizationManager::LoadTable(const std::filesystem::path& path) {
    // Binary mode hands line breaks to the parser exactly as they stand in the file.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        lastError_ = "cannot open localisation table '" + path.string() + "'";
        return false;
    }
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        lastError_ = "cannot read localisation table '" + path.string() + "'";
        return false;
    }
    return LoadTableFromString(text, path.string());
}

bool LocalizationManager::LoadTableFromString(std::string_view text, std::string_view sourceName) {
    CsvReader::Result csv = CsvReader::Parse(text, sourceName);
    if (!csv.ok) {
        lastError_ = csv.error;
        return false;
    }
    if (csv.rows.empty()) {
        lastError_ = At(sourceName, 1, "empty table; expected a header row \"Key,<language>,...\"");
        return false;
    }

    // Validate everything before touching the tables, so a bad table changes nothing.
    const CsvReader::Row& header = csv.rows[0];
    // Reading cell 0 relies on the parser giving each row at least one cell, and rowLines one
    // entry per row.
    if (!EqualsNoCase(Trim(header[0]), "Key")) {
        lastError_ = At(sourceName, csv.rowLines[0],
                        "the first header cell must be \"Key\", found \"" + header[0] + "\"");
        return false;
    }
    // Indexed by column like the header; slot 0 is the key column and stays empty. A blank header
    // cell is accepted, but then no row may have text in that column.
    std::vector<std::string> columnLanguage(header.size());  // empty: no language
    bool anyLanguage = false;
    for (std::size_t c = 1; c < header.size(); ++c) {
        const std::string name(Trim(header[c]));
        if (name.empty()) continue;
        // Names are compared exactly, so "English" and "english" count as two languages. Blank
        // columns cannot match, because name is not empty here.
        for (std::size_t prev = 1; prev < c; ++prev) {
            if (columnLanguage[prev] == name) {
                lastError_ = At(sourceName, csv.rowLines[0], "language \"" + name + "\" has two columns");
                return false;
            }
        }
        columnLanguage[c] = name;
        anyLanguage = true;
    }
    if (!anyLanguage) {
        lastError_ = At(sourceName, csv.rowLines[0], "the header names no language after \"Key\"");
        return false;
    }
    for (std::size_t r = 1; r < csv.rows.size(); ++r) {
        const CsvReader::Row& row = csv.rows[r];
        bool anyText = false;
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (row[c].empty()) continue;
            anyText = true;
            // A text outside the language columns is usually an unquoted comma;
            // dropping it would lose part of a translation without a word.
            if (c > 0 && (c >= columnLanguage.size() || columnLanguage[c].empty())) {
                lastError_ = At(sourceName, csv.rowLines[r],
                                "text in column " + std::to_string(c + 1) +
                                    ", which has no language (a comma that should be quoted?)");
                return false;
            }
        }
        if (anyText && Trim(row[0]).empty()) {
            lastError_ = At(sourceName, csv.rowLines[r], "a row with translations but no key");
            return false;
        }
    }

    // Merge.
    std::vector<int> columnIndex(header.size(), -1);
    // Maps table columns to language indexes. If English and German are loaded and the new header
    // is Key,French, French is appended as index 2 and columnIndex becomes {-1, 2}. languages_ and
    // enabled_ must grow together, since one index serves both.
    for (std::size_t c = 1; c < header.size(); ++c) {
        if (columnLanguage[c].empty()) continue;
        int index = LanguageIndex(columnLanguage[c]);
        if (index < 0) {
            languages_.push_back(columnLanguage[c]);
            enabled_.push_back(true);
            index = static_cast<int>(languages_.size()) - 1;
        }
        columnIndex[c] = index;
    }
    for (std::size_t r = 1; r < csv.rows.size(); ++r) {
        const CsvReader::Row& row = csv.rows[r];
        const std::string_view key = Trim(row[0]);
        if (key.empty()) continue;  // blank line
        // The transparent comparator lets the map be searched by string_view, so a string is built
        // only for a new key. A key repeated within the table reaches the same cells, where its
        // later non-empty texts win.
        auto it = terms_.find(key);
        if (it == terms_.end()) it = terms_.emplace(std::string(key), std::vector<std::string>{}).first;
        std::vector<std::string>& cells = it->second;
        for (std::size_t c = 1; c < row.size() && c < columnIndex.size(); ++c) {
            if (columnIndex[c] < 0 || row[c].empty()) continue;
            const auto index = static_cast<std::size_t>(columnIndex[c]);
            // Grows only as far as this language needs: a new term with just a French text at
            // index 2 gets three cells, the first two empty, which lookups treat as missing.
            if (cells.size() <= index) cells.resize(index + 1);
            // The text is stored untrimmed, unlike keys and language names, so spaces around a
            // translation survive.
            cells[index] = row[c];
        }
    }
    lastError_.clear();

    // anyLanguage guarantees that languages_ is not empty. On the first load its languages have
    // just been enabled, so the switch succeeds, and handlers run before this function returns,
    // with the merged terms already in place.
    if (currentIndex_ < 0) SetCurrentLanguage(languages_.front());
    return true;
}

std::vector<std::string> LocalizationManager::EnabledLanguages() const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < languages_.size(); ++i) {
        if (enabled_[i]) out.push_back(languages_[i]);
    }
    return out;
}

bool LocalizationManager::HasLanguage(std::string_view name) const { return LanguageIndex(name) >= 0; }

bool LocalizationManager::SetLanguageEnabled(std::string_view name, bool enabled) {
    const int index = LanguageIndex(name);
    if (index < 0) return false;
    // Disabling the current language does not switch away from it; the flag is checked when a
    // language is chosen, not when a term is looked up.
    enabled_[static_cast<std::size_t>(index)] = enabled;
    return true;
}

bool LocalizationManager::SetCurrentLanguage(std::string_view name) {
    const int index = LanguageIndex(name);
    if (index < 0 || !enabled_[static_cast<std::size_t>(index)]) return false;
    // Choosing the current language again succeeds without running the handlers.
    if (index == currentIndex_) return true;
    // Index and name both change before the handlers run, so a handler already sees the new
    // language.
    currentIndex_ = index;
    currentLanguage_ = languages_[static_cast<std::size_t>(index)];
    RaiseLanguageChanged();
    return true;
}

bool LocalizationManager::TryGetTranslation(std::string_view term, std::string& out) const {
    if (currentIndex_ < 0) return false;
    const auto it = terms_.find(term);
    if (it == terms_.end()) return false;
    const auto index = static_cast<std::size_t>(currentIndex_);
    // The size check comes first because a term may have fewer cells than there are languages.
    if (index >= it->second.size() || it->second[index].empty()) return false;
    out = it->second[index];
    return true;
}

std::string LocalizationManager::GetTranslation(std::string_view term) const {
    std::string out;
    TryGetTranslation(term, out);
    return out;
}

std::string LocalizationManager::ApplyParameters(std::string_view text,
                                                 const std::vector<LocalizationParameter>& parameters) const {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t open = text.find("{[", pos);
        if (open == std::string_view::npos) break;
        const std::size_t close = text.find("]}", open + 2);
        if (close == std::string_view::npos) break;
        // "{[a {[b]}": the placeholder is the innermost opening before the close.
        const std::size_t inner = text.rfind("{[", close);
        // For "{[a {[b]}", open is 0, close is 7 and inner is 4: "{[a " is copied as plain text,
        // the name is "b" and the scan resumes at 9.
        out.append(text.substr(pos, inner - pos));
        const std::string_view name = text.substr(inner + 2, close - inner - 2);
        const LocalizationParameter* match = nullptr;
        for (const LocalizationParameter& p : parameters) {
            if (p.name == name) {
                match = &p;
                break;
            }
        }
        if (match == nullptr) {
            out.append(text.substr(inner, close + 2 - inner));
        } else if (std::string translated; !match->isNumber && TryGetTranslation(match->value, translated)) {
            out += translated;
        } else {
            out += match->value;
        }
        pos = close + 2;
    }
    // Copies what follows the last placeholder, including an opening that is never closed.
    out.append(text.substr(pos));
    return out;
}

int LocalizationManager::Subscribe(std::function<void()> handler) {
    const int id = nextHandlerId_++;
    // An empty handler uses up an id but is not stored, since calling it would throw;
    // unsubscribing that id does nothing. Ids only rise, which makes the map's key order the
    // subscription order.
    if (handler) handlers_.emplace(id, std::move(handler));
    return id;
}

void LocalizationManager::Unsubscribe(int id) { handlers_.erase(id); }

int LocalizationManager::LanguageIndex(std::string_view name) const {
    for (std::size_t i = 0; i < languages_.size(); ++i) {
        if (languages_[i] == name) return static_cast<int>(i);
    }
    return -1;
}

void LocalizationManager::RaiseLanguageChanged() {
    // The ids are listed up front because handlers may change the map during the round. A handler
    // added meanwhile is not in the list and waits for the next change.
    std::vector<int> ids;
    ids.reserve(handlers_.size());
    for (const auto& entry : handlers_) ids.push_back(entry.first);
    for (int id : ids) {
        const auto it = handlers_.find(id);
        if (it == handlers_.end()) continue;  // unsubscribed by an earlier handler
        // A copy, so a handler that unsubscribes itself does not destroy what runs.
        const std::function<void()> handler = it->second;
        handler();
    }
}

} // namespace Engine
