/*
 * Raises a coin amount by the Luck skill. The short form fetches the tuning and the skill's data,
 * and the long form does the arithmetic.
 */
#include "Data/CoinHelper.h"

#include "GameCore/Skills/SkillManager.h"
#include "GameCore/Skills/Skill_LuckConfig.h"
#include "engine/math/Mathf.h"

namespace GameCore::Data {

int CoinHelper::GetCoinWithSkill(int amount) {
    if (amount == 0) return 0;
    auto luck = SkillManager::GetSkillConfig<Skill_LuckConfig>();
    return GetCoinWithSkill(amount, luck.get(), SkillManager::GetData(SkillId::Luck));
}

int CoinHelper::GetCoinWithSkill(int amount, const Skill_LuckConfig* luck, const SkillData* skill) {
    if (amount == 0) return 0;
    float minBonus = luck ? luck->minBonus : 0.0f;
    float maxBonus = luck ? luck->maxBonus : 0.0f;
    float t = 0;
    if (skill && skill->levelMax > 0)
        t = Engine::Mathf::Clamp01(static_cast<float>(skill->level) / static_cast<float>(skill->levelMax));
    // With bonuses 0.25 and 0.75 at level 5 of 10, t is 0.5 and 25 coins become 37.5, cut to 37.
    return static_cast<int>((minBonus + (maxBonus - minBonus) * t + 1.0f) * static_cast<float>(amount));
}

}  // namespace GameCore::Data
