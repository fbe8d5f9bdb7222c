#pragma once
#include <optional>
#include <string>

#include "engine/formats/FieldVisitor.h"

namespace GameCore {

// The four difficulties; also stored by name.
enum class DifficultyType { Ghost = 0, Easy = 1, Normal = 2, Hard = 3 };

// "Ghost", "Easy", "Normal", "Hard"; empty for any other value.
std::string DifficultyTypeName(DifficultyType type);
// The difficulty a stored name stands for (exact spelling); none for any other text.
std::optional<DifficultyType> ParseDifficultyType(const std::string& text);
// Whether the value is one of the four.
inline bool IsDifficultyType(int value) { return value >= 0 && value <= 3; }

// Authored data names a difficulty ("Easy") or gives its number; it is written by name.
void VisitField(Engine::FieldVisitor& f, const char* name, DifficultyType& type);

}  // namespace GameCore
