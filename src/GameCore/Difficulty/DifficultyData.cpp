/*
 * Reads and writes a row's won flag through SaveManager; the row itself holds no copy.
 */
#include "GameCore/Difficulty/DifficultyData.h"

#include "GameCore/User/SaveManager.h"

namespace GameCore {

DifficultyData::DifficultyData(DifficultyType t) : _devName(DifficultyTypeName(t)), type(t) {}

// Built from type, not _devName, so relabelling a row keeps its saved flag.
std::string DifficultyData::FinishKey() const { return DifficultyTypeName(type) + "_Comp"; }

bool DifficultyData::isFinish() const { return SaveManager::GetBool(FinishKey(), false); }

void DifficultyData::set_isFinish(bool value) const { SaveManager::SetBool(FinishKey(), value); }

}  // namespace GameCore
