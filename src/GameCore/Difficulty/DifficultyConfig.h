#pragma once
// The difficulty rows and the last unlocked difficulty. Ghost is a practice mode whose tuning
// is rebuilt from Easy's every time the rows are read through Config().
#include <vector>

#include "GameCore/Difficulty/DifficultyData.h"
#include "engine/core/Asset.h"

namespace GameCore {

class DifficultyConfig : public Engine::Asset {
public:
    // One zeroed row per difficulty, in order (the authored file brings its own rows).
    DifficultyConfig();

    std::vector<DifficultyData> config;

    // The rows, the Ghost row refreshed from Easy's first; a missing Ghost or Easy row is
    // std::out_of_range.
    std::vector<DifficultyData>& Config();
    // The first row of that type (no refresh); none when there is none.
    DifficultyData* GetDataById(DifficultyType type);
    // For 0 to 3 the first row of that type, for any other value the row of LastOpenType.
    DifficultyData* GetDataByInt(int value);

    // The stored last unlocked difficulty ("LastFailedType", "Easy" when absent); a stored
    // text that names no difficulty reads as Normal.
    DifficultyType LastOpenType() const;
    // Stores the name only when it is above what LastOpenType reads.
    void set_LastOpenType(DifficultyType value);

    void Fields(Engine::FieldVisitor& f) override { f("config", config); }

private:
    void RefreshGhost();
};

}  // namespace GameCore
