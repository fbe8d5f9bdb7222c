#pragma once
// A condition on a cell: the container and the value it is expected to hold.
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Ref.h"

namespace GameCore {

struct BoolConditionCont {
    bool Value = false;
    Engine::Ref<BoolCellContainer> Cell;

    void Fields(Engine::FieldVisitor& f) {
        f("Value", Value);
        f("Cell", Cell);
    }
};

}  // namespace GameCore
