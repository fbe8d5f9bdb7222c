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
    // The buff's own tuning record (its type follows the buff: BuffConfig_Lighter for Lighter, BuffConfig_Weapon for Weapon), or none.
    std::shared_ptr<Engine::Asset> additionalConfig;

    std::string NameKey() const { return "Buffs/Buff_" + buffCode + ".Name"; }
    std::string DescriptionKey() const { return "Buffs/Buff_" + buffCode + ".Description"; }

    // The id is read before the tuning record, whose type it chooses.
    void Fields(Engine::FieldVisitor& f);
};

}  // namespace GameCore
