#pragma once
#include <vector>

#include "Data/StartRes.h"
#include "engine/core/Asset.h"

namespace GameCore::Data {

// The resources a new profile starts with.
class StartUserConfig : public Engine::Asset {
public:
    std::vector<StartRes> startRes;

    // value of the first row of that type; 0 when none.
    int GetStartResValue(Res::TypeEnum type) const;

    void Fields(Engine::FieldVisitor& f) override { f("startRes", startRes); }
};

}  // namespace GameCore::Data
