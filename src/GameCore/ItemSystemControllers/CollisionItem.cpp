/*
 * Makes an object's colliders collide with chosen targets for a limited time. Init records both
 * sides, enables every pair and schedules the component's removal; OnDestroy walks the same lists
 * to make the pairs ignore each other.
 */
#include "GameCore/ItemSystemControllers/CollisionItem.h"

#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace GameCore::ItemSystemControllers {

ENGINE_REGISTER(CollisionItem, "GameCore.ItemSystemControllers.CollisionItem").Base("Engine.Behaviour");

void CollisionItem::Init(float time, const std::vector<Engine::Collider*>& targets) {
    _targetColliders.clear();
    for (auto* t : targets) _targetColliders.emplace_back(t);
    _colliders.clear();
    for (auto* c : gameObject()->GetComponentsInChildren<Engine::Collider>(true)) _colliders.emplace_back(c);
    for (auto& c : _colliders)
        for (auto& t : _targetColliders)
            if (c && t) Engine::Physics::IgnoreCollision(c.get(), t.get(), false);
    // Removes only this component; the item itself stays.
    Engine::Object::Destroy(this, time);
}

// Also ends the effect if the object is destroyed early. Colliders that are gone by then are
// skipped.
void CollisionItem::OnDestroy() {
    for (auto& c : _colliders)
        for (auto& t : _targetColliders)
            if (c && t) Engine::Physics::IgnoreCollision(c.get(), t.get(), true);
}

}  // namespace GameCore::ItemSystemControllers
