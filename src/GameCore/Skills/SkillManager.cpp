/*
 * Answers lookups of two kinds: the user's skill records by id, and the tuning records by their
 * C++ type. Both live in process-wide containers that GameStatics::Reset empties, so after a reset
 * both lookups find nothing until the containers are filled again.
 */
#include "GameCore/Skills/SkillManager.h"

namespace GameCore {

// A linear search in which the first record with the id wins if there are duplicates. The pointer
// leads into UserSkills itself, so it must not be kept across a change to that container, such as
// the clear in GameStatics::Reset.
const SkillData* SkillManager::GetData(SkillId id) {
    for (const SkillData& d : UserSkills)
        if (d.id == id) return &d;
    // Null means that the user has no record for this skill, which differs from a record at level
    // 0, so callers must check before reading.
    return nullptr;
}

// Returned by reference so that SetSkillConfig, GetSkillConfig and the reset work on one map. The
// key is the typeid of the stored record's type; the unchecked static cast in GetSkillConfig
// relies on that pairing, so entries should be added only through SetSkillConfig.
std::map<std::type_index, std::shared_ptr<Engine::Asset>>& SkillManager::Configs() {
    // Built on the first call, so it is ready even when that call comes during the start-up of
    // another file's globals.
    static std::map<std::type_index, std::shared_ptr<Engine::Asset>> configs;  // the process's skill tuning
    return configs;
}

}  // namespace GameCore
