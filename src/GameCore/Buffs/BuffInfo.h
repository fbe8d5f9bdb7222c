#pragma once
// One row of the buff configuration.
#include <memory>
#include <string>

#include "GameCore/Buffs/BuffId.h"
#include "engine/core/Asset.h"

namespace GameCore {

struct BuffInfo {
    std::string devTag;
    BuffId id = BuffId::SimpleChest;
    std::string buffCode;  // used in localisation terms and sprite names
    std::shared_ptr<Engine::Asset> additionalConfig;  // the buff's own tuning record, or none

    std::string NameKey() const { return "Buffs/Buff_" + buffCode + ".Name"; }
    std::string DescriptionKey() const { return "Buffs/Buff_" + buffCode + ".Description"; }

    void Fields(Engine::FieldVisitor& f) {
        f("devTag", devTag);
        f("id", id);
        f("buffCode", buffCode);
        f("additionalConfig", additionalConfig);
    }
};

}  // namespace GameCore
