#pragma once
// The item ids a craft would need.
#include <string>
#include <vector>

#include "engine/core/EngineFields.h"

namespace GameCore::Craft {

struct CraftRecipe {
    std::vector<std::string> _requiredComponentsId;
    const std::vector<std::string>& RequiredComponentsId() const { return _requiredComponentsId; }

    void Fields(Engine::FieldVisitor& f) { f("_requiredComponentsId", _requiredComponentsId); }
};

}  // namespace GameCore::Craft
