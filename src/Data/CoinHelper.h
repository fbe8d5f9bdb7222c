#pragma once
// Coin amounts with the Luck skill's bonus.
namespace GameCore {
class Skill_LuckConfig;
struct SkillData;
}  // namespace GameCore

namespace GameCore::Data {

class CoinHelper {
public:
    CoinHelper() = delete;

    // The amount with the bonus of the user's Luck level; see the overload.
    static int GetCoinWithSkill(int amount);
    // (1 + minBonus + (maxBonus − minBonus) × t) × amount, truncated, with t = level / levelMax
    // limited to 0..1. 0 stays 0. Without the tuning the bonus is 0; without the skill's data,
    // or with a top level of 0 or less, t is 0 (the minimum bonus).
    static int GetCoinWithSkill(int amount, const Skill_LuckConfig* luck, const SkillData* skill);
};

}  // namespace GameCore::Data
