/*
 * Converts difficulties to and from their names and reads or writes them as data fields. The
 * parser searches through the name function, so both directions share one set of spellings.
 */
#include "GameCore/Difficulty/DifficultyType.h"

namespace GameCore {

std::string DifficultyTypeName(DifficultyType type) {
    switch (type) {
        case DifficultyType::Ghost: return "Ghost";
        case DifficultyType::Easy: return "Easy";
        case DifficultyType::Normal: return "Normal";
        case DifficultyType::Hard: return "Hard";
    }
    // Reached by a value cast from outside 0 to 3; such a value is written as empty text.
    return {};
}

std::optional<DifficultyType> ParseDifficultyType(const std::string& text) {
    // The bound must follow the enum: a name added for 4 would be written but not parsed back.
    for (int i = 0; i <= 3; ++i)
        if (text == DifficultyTypeName(static_cast<DifficultyType>(i))) return static_cast<DifficultyType>(i);
    return std::nullopt;
}

void VisitField(Engine::FieldVisitor& f, const char* name, DifficultyType& type) {
    if (!f.IsReading()) {
        std::string text = DifficultyTypeName(type);
        f.Value(name, text);
        return;
    }
    if (!f.Has(name)) return;  // keeps its value
    if (f.IsText(name)) {
        std::string text;
        f.Value(name, text);
        // A failed parse reports an error and leaves type as it was.
        if (auto parsed = ParseDifficultyType(text)) type = *parsed;
        else f.Error(name, "\"" + text + "\" names no difficulty (Ghost, Easy, Normal, Hard)");
        return;
    }
    int value = static_cast<int>(type);
    f.Value(name, value);
    if (IsDifficultyType(value)) type = static_cast<DifficultyType>(value);
    else f.Error(name, std::to_string(value) + " is no difficulty (0 to 3)");
}

}  // namespace GameCore
