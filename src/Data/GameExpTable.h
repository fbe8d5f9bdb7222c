#pragma once
#include <vector>

#include "Data/GameEventExp.h"
#include "GameCore/Difficulty/DifficultyType.h"

namespace GameCore::Data {

// The experience of one difficulty's match and of its house events.
class GameExpTable {
public:
    DifficultyType difficultyType = DifficultyType::Ghost;
    int CumulativeExp = 0;  // what a full match is worth
    std::vector<GameEventExp> GameEventExpCollection;

    void Fields(Engine::FieldVisitor& f) {
        f("difficultyType", difficultyType);
        f("CumulativeExp", CumulativeExp);
        f("GameEventExpCollection", GameEventExpCollection);
    }
};

}  // namespace GameCore::Data
