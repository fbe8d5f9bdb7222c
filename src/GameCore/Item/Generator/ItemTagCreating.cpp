/*
 * Answers what a generator needs to know about one spawn point: which kinds it accepts, where and
 * how the copy is placed, and which room it belongs to. For a point with an observed cell,
 * ApplyCustomHandler passes that cell and its target value on to an ItemHide on the spawned item.
 */
#include "GameCore/Item/Generator/ItemTagCreating.h"

#include <algorithm>
#include <stdexcept>

#include "GameCore/Item/Hide/ItemHide.h"
#include "GameCore/Item/ItemTag.h"
#include "GameCore/Quests/LocationMarker.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::Item {

ENGINE_REGISTER(ItemTagCreating, "GameCore.Item.ItemTagCreating").Base("Engine.Behaviour");

void ItemTagCreating::Fields(Engine::FieldVisitor& f) {
    f("_allowedItems", _allowedItems);
    f("_randomRotation", _randomRotation);
    f("_observedCondition", _observedCondition);
}

void ItemTagCreating::Awake() { gameObject()->set_tag("ItemTag"); }

Engine::Vector3 ItemTagCreating::TransformCreating() const { return transform()->position(); }

// Draws new angles on each call, so a caller that needs the same rotation twice must keep the
// result. With only Y flagged, Euler angles (10, 20, 30) become (10, r, 30).
Engine::Quaternion ItemTagCreating::RotationCreating() const {
    Engine::Vector3 e = transform()->eulerAngles();
    if (_randomRotation.X) e.x = static_cast<float>(Engine::Random::Range(0, 180));
    if (_randomRotation.Y) e.y = static_cast<float>(Engine::Random::Range(0, 180));
    if (_randomRotation.Z) e.z = static_cast<float>(Engine::Random::Range(0, 180));
    // With no axis flagged the rotation is returned as it is, without a detour through Euler
    // angles.
    if (!_randomRotation.X && !_randomRotation.Y && !_randomRotation.Z) return transform()->rotation();
    return Engine::Quaternion::Euler(e);
}

bool ItemTagCreating::IsContains(ItemType type) const {
    return std::find(_allowedItems.begin(), _allowedItems.end(), type) != _allowedItems.end();
}

void ItemTagCreating::Add(ItemType type) {
    if (!IsContains(type)) _allowedItems.push_back(type);
}

std::shared_ptr<LocationData> ItemTagCreating::Location() const {
    auto* marker = gameObject()->GetComponentInParent<LocationMarker>();
    if (!marker) throw std::out_of_range("ItemTagCreating: " + name() + " lies in no room");
    return marker->location;
}

void ItemTagCreating::ApplyCustomHandler(ItemTag* tag) {
    ItemHide* hide = tag->GetComponent<ItemHide>();
    // An ItemHide already on the item is reused, so its Init rebinds it instead of a second one
    // competing for the same colliders.
    if (!hide) hide = tag->gameObject()->AddComponent<ItemHide>();
    // The item goes under the point's parent, not under the point itself. Init throws when the
    // point has no observed cell.
    hide->Init(ObservedCell(), TargetObservedValue(), transform()->parent());
}

}  // namespace GameCore::Item
