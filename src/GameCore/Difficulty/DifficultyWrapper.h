#pragma once
#include <utility>

#include "GameCore/Difficulty/DifficultyType.h"

namespace GameCore {

// An entry of a merged list, tagged with the difficulty that brought it.
template <class T>
class DifficultyWrapper {
public:
    DifficultyWrapper(GameCore::DifficultyType type, T value) : DifficultyType(type), Value(std::move(value)) {}

    GameCore::DifficultyType DifficultyType;
    T Value;
};

}  // namespace GameCore
