/*
 * Builds the level curve once and answers questions about levels, progress and event experience.
 * Table fills _expOnLevel on the first query and Fields empties it after a read, so the level
 * methods reach the curve through Table, not through the vector. The event methods go through
 * FindTable, where Ghost is swapped for Easy.
 */
#include "Data/ExpTable.h"

#include <algorithm>

#include "GameCore/Difficulty/DifficultyController.h"
#include "GameCore/Tools/Log.h"

namespace GameCore::Data {

namespace {
DifficultyType WithoutGhost(DifficultyType d) { return d == DifficultyType::Ghost ? DifficultyType::Easy : d; }
}  // namespace

void ExpTable::Fields(Engine::FieldVisitor& f) {
    f("expFor2Level", expFor2Level);
    f("factorList", factorList);
    f("gameExpTables", gameExpTables);
    if (f.IsReading()) _expOnLevel.clear();  // rebuilt from the new values
}

const std::vector<float>& ExpTable::Table() const {
    if (!_expOnLevel.empty()) return _expOnLevel;
    _expOnLevel = {0.0f, 0.0f, expFor2Level};
    // With expFor2Level 100 and factors of 0.5 at entries 3 and 4, levels 3 and 4 need 150 and
    // 225. With three factors or fewer the top level is 2.
    for (size_t i = 3; i < factorList.size(); ++i) _expOnLevel.push_back(_expOnLevel[i - 1] * (1.0f + factorList[i]));
    return _expOnLevel;
}

int ExpTable::MaxLevel() const { return static_cast<int>(Table().size()) - 1; }

float ExpTable::GetExpForLevel(int level) const {
    level = std::clamp(level, 1, MaxLevel());
    return Table()[static_cast<size_t>(level)];
}

// Level 1 gives 0, since level 0 is limited to 1 as well.
float ExpTable::GetExpDeltaForLevel(int level) const { return GetExpForLevel(level) - GetExpForLevel(level - 1); }

int ExpTable::GetLevelOnExp(double exp) const {
    const auto& table = Table();
    // The walk stops at the first entry not reached, so entries must not fall from level to level.
    int level = 1;
    while (static_cast<size_t>(level + 1) < table.size() && exp >= static_cast<double>(table[level + 1])) ++level;
    return level;
}

float ExpTable::GetCurrentExpDelta(double exp) const {
    return static_cast<float>(exp - GetExpForLevel(GetLevelOnExp(exp)));
}

float ExpTable::GetProgressToNextLevel(double exp) const {
    int level = GetLevelOnExp(exp);
    double a = GetExpForLevel(level);
    double b = GetExpForLevel(level + 1);
    // At the top level both lookups are limited to the same entry, and the division below would be
    // by 0.
    if (b - a == 0) return 0;
    return static_cast<float>(std::clamp((exp - a) / (b - a), 0.0, 1.0));
}

const GameExpTable* ExpTable::FindTable(DifficultyType difficulty) const {
    difficulty = WithoutGhost(difficulty);
    for (const auto& t : gameExpTables)
        if (t.difficultyType == difficulty) return &t;
    return nullptr;
}

int ExpTable::GetGameEventExp(GameEventType type) const {
    return GetGameEventExp(type, DifficultyController::CurrentType());
}

int ExpTable::GetGameEventExp(GameEventType type, DifficultyType difficulty) const {
    const GameExpTable* table = FindTable(difficulty);
    if (!table) return 0;
    for (const auto& e : table->GameEventExpCollection) {
        if (e.EventType != type) continue;
        // Multiplying as double avoids int overflow; 15 percent of 250 is 37.5 and gives 37.
        int exp = static_cast<int>(static_cast<double>(e.Percent) * table->CumulativeExp / 100.0);
        Log::Write("{0} {1}", static_cast<int>(type), exp);
        return exp;
    }
    return 0;
}

int ExpTable::GetCumulativeExp() const { return GetCumulativeExp(DifficultyController::CurrentType()); }

int ExpTable::GetCumulativeExp(DifficultyType difficulty) const {
    const GameExpTable* table = FindTable(difficulty);
    return table ? table->CumulativeExp : 0;
}

}  // namespace GameCore::Data
