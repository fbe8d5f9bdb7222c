#pragma once
// The roller of the one-match random item: one per run, made by the profile from the
// candidates and the user's two buff lists.
#include <memory>

#include "GameCore/Buffs/BuffId.h"
#include "GameCore/Buffs/OneGameRandomSkillCollection.h"
#include "GameCore/Buffs/OneGameUserBuffs.h"
#include "GameCore/Buffs/UserBuffs.h"

namespace GameCore {

class OneGameSkillController {
public:
    OneGameSkillController(std::shared_ptr<OneGameRandomSkillCollection> config, UserBuffs& constantBuffs,
                           OneGameUserBuffs& temporaryBuffs)
        : config(std::move(config)), constantBuffs(constantBuffs), temporaryBuffs(temporaryBuffs) {}

    std::shared_ptr<OneGameRandomSkillCollection> config;
    UserBuffs& constantBuffs;
    OneGameUserBuffs& temporaryBuffs;

    BuffId NextItem() const { return nextItem; }

private:
    BuffId prevItem = BuffId::SimpleChest;
    BuffId nextItem = BuffId::SimpleChest;
};

}  // namespace GameCore
