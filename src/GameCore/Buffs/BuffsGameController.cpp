/*
 * Answers whether a buff is held by scanning InGameBuffCollection; an empty collection gives false
 * and duplicates make no difference.
 */
#include "GameCore/Buffs/BuffsGameController.h"

#include "engine/core/TypeRegistry.h"

namespace GameCore {

ENGINE_REGISTER(BuffsGameController, "GameCore.BuffsGameController").Base("Engine.Behaviour");

bool BuffsGameController::Contains(BuffId id) {
    for (const BuffData& b : InGameBuffCollection)
        if (b.id == id) return true;
    return false;
}

}  // namespace GameCore
