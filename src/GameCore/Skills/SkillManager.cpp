#include "GameCore/Skills/SkillManager.h"

namespace GameCore {

const SkillData* SkillManager::GetData(SkillId) { return nullptr; }

std::map<std::type_index, std::shared_ptr<Engine::Asset>>& SkillManager::Configs() {
    static std::map<std::type_index, std::shared_ptr<Engine::Asset>> configs;  // the process's skill tuning
    return configs;
}

}  // namespace GameCore
