#pragma once
#include "engine/core/EngineFields.h"
#include "engine/core/Ref.h"

namespace GameCore {
class BoolCellContainer;
}

namespace GameCore::Item {

// The container cell a spawn point's item hides behind, and the value at which it is reachable.
struct ObservedCondition {
    Engine::Ref<BoolCellContainer> ObservedCell;
    bool TargetValue = true;

    bool IsObserved() const { return static_cast<bool>(ObservedCell); }

    void Fields(Engine::FieldVisitor& f) {
        f("ObservedCell", ObservedCell);
        f("TargetValue", TargetValue);
    }
};

}  // namespace GameCore::Item
