/*
 * Holds the difficulty rows and reads and raises the unlock level kept in the save. Config()
 * rebuilds the Ghost row before handing out the rows, while the lookups by type or number return
 * rows as they stand. The level is stored as a difficulty name and parsed on each read.
 */
#include "GameCore/Difficulty/DifficultyConfig.h"

#include <stdexcept>

#include "GameCore/User/SaveManager.h"

namespace GameCore {

namespace {
const char* const kLastOpen = "LastFailedType";
}

DifficultyConfig::DifficultyConfig() {
    for (int i = 0; i <= 3; ++i) config.emplace_back(static_cast<DifficultyType>(i));
}

std::vector<DifficultyData>& DifficultyConfig::Config() {
    RefreshGhost();
    return config;
}

void DifficultyConfig::RefreshGhost() {
    DifficultyData* ghost = GetDataById(DifficultyType::Ghost);
    DifficultyData* easy = GetDataById(DifficultyType::Easy);
    if (!ghost || !easy)
        throw std::out_of_range("DifficultyConfig " + path() + ": no " + (ghost ? "Easy" : "Ghost") + " row");
    if (ghost == easy) return;
    // Ghost keeps its name, description lines and escape reward; the rest is Easy's.
    ghost->DifficultDescription.OpenedRooms = easy->DifficultDescription.OpenedRooms;
    // Replaces Ghost's whole tuning, so the overrides below must follow it or Easy's values would
    // overwrite them. They change Ghost's own copy and leave Easy's row alone.
    ghost->difficulty = easy->difficulty;
    ghost->ItemGeneratorConfig = easy->ItemGeneratorConfig;
    ghost->difficulty.botConfig.CheckCreakChance = 0;
    ghost->difficulty.gameConfig.DoorCreakChance = 0;
    ghost->difficulty.botConfig.CanCheckHideObject = false;
    ghost->ItemGeneratorConfig.HeartsSpawnChance = 0;
}

DifficultyData* DifficultyConfig::GetDataById(DifficultyType type) {
    for (auto& row : config)
        if (row.type == type) return &row;
    return nullptr;
}

DifficultyData* DifficultyConfig::GetDataByInt(int value) {
    // A value such as 4 is looked up as the last unlocked difficulty;
    // DifficultyController::OnFinishGame depends on this when it asks for the one after the
    // highest.
    return GetDataById(IsDifficultyType(value) ? static_cast<DifficultyType>(value) : LastOpenType());
}

DifficultyType DifficultyConfig::LastOpenType() const {
    std::string stored = SaveManager::GetString(kLastOpen, DifficultyTypeName(DifficultyType::Easy));
    return ParseDifficultyType(stored).value_or(DifficultyType::Normal);
}

// Compares the enum's numbers, so their order is the unlock order. Passing the current level or a
// lower one writes nothing.
void DifficultyConfig::set_LastOpenType(DifficultyType value) {
    // Compared with what the read gives, so an unreadable stored text never throws here.
    if (static_cast<int>(value) > static_cast<int>(LastOpenType())) SaveManager::SetString(kLastOpen, DifficultyTypeName(value));
}

}  // namespace GameCore
