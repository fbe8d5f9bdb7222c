#pragma once
#include <vector>

#include "GameCore/Buffs/BuffInfo.h"
#include "engine/core/Asset.h"

namespace GameCore::Data {

// The buff table.
class BuffsConfig : public Engine::Asset {
public:
    std::vector<BuffInfo> list;

    // The first row of that buff; none when the table has no row for it.
    const BuffInfo* GetInfo(BuffId id) const;

    void Fields(Engine::FieldVisitor& f) override { f("list", list); }
};

}  // namespace GameCore::Data
