#pragma once
// The experience curve and the experience of the house events. Level L needs entry L of the
// level table in total; the table is built from expFor2Level and the growth factors on first use.
#include <vector>

#include "Data/GameExpTable.h"
#include "engine/core/Asset.h"

namespace GameCore::Data {

class ExpTable : public Engine::Asset {
public:
    float expFor2Level = 0;
    std::vector<float> factorList;  // entries 0 to 2 are not used
    std::vector<GameExpTable> gameExpTables;

    // The number of level-table entries minus 1.
    int MaxLevel() const;
    // The entry of the level, the level limited to 1..MaxLevel first.
    float GetExpForLevel(int level) const;
    float GetExpDeltaForLevel(int level) const;
    // The highest level whose entry exp reaches, at least 1.
    int GetLevelOnExp(double exp) const;
    float GetCurrentExpDelta(double exp) const;
    // Progress from the level's entry to the next, 0..1; 0 at the top level.
    float GetProgressToNextLevel(double exp) const;

    // Percent × CumulativeExp / 100 of the event at the current difficulty (Ghost reads Easy's
    // table), truncated; 0 when the difficulty or the event has no row.
    int GetGameEventExp(GameEventType type) const;
    int GetGameEventExp(GameEventType type, DifficultyType difficulty) const;
    // CumulativeExp of the current difficulty (Ghost reads Easy's); 0 when there is none.
    int GetCumulativeExp() const;
    int GetCumulativeExp(DifficultyType difficulty) const;

    void Fields(Engine::FieldVisitor& f) override;

private:
    const std::vector<float>& Table() const;
    const GameExpTable* FindTable(DifficultyType difficulty) const;
    mutable std::vector<float> _expOnLevel;  // built on first use, kept
};

}  // namespace GameCore::Data
