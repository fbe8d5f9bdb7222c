#pragma once
// The candidates of the one-match random item, in configured order.
#include <vector>

#include "GameCore/Buffs/BuffId.h"
#include "engine/core/Asset.h"
#include "engine/formats/FieldVisitor.h"

namespace GameCore {

struct ChanceDrop {
    BuffId id = BuffId::SimpleChest;
    int chanceDrop = 0;  // weight
    void Fields(Engine::FieldVisitor& f) {
        f("id", id);
        f("chanceDrop", chanceDrop);
    }
};

class OneGameRandomSkillCollection : public Engine::Asset {
public:
    std::vector<ChanceDrop> AllChanceDrops;
    void Fields(Engine::FieldVisitor& f) override { f("AllChanceDrops", AllChanceDrops); }
};

}  // namespace GameCore
