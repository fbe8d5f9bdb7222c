/*
 * Finds the scene's shop component on demand and remembers it, so that repeated calls skip the
 * scene search. The engine knows the class by the name registered here.
 */
#include "GameCore/Shop/Shop.h"

#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore {

ENGINE_REGISTER(Shop, "GameCore.Shop").Base("Engine.Behaviour");

Shop* Shop::Instance() {
    // The reference tests false once the shop is gone, so a destroyed shop leads to a new search
    // and not to a stale pointer.
    if (instance_) return instance_.get();
    // Without a running engine there is no scene to search, so the result is null. A search that
    // finds nothing leaves the reference empty, and the next call tries again.
    if (Engine::Runtime::Current()) instance_.Reset(Engine::FindObjectOfType<Shop>(true));
    return instance_.get();
}

}  // namespace GameCore
