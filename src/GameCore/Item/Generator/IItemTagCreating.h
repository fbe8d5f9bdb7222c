#pragma once
// A spawn point of generated items.
#include <memory>
#include <vector>

#include "GameCore/Item/ItemType.h"
#include "engine/math/Math.h"

namespace Engine {
class GameObject;
}
namespace GameCore {
class BoolCellContainer;
class LocationData;
}  // namespace GameCore

namespace GameCore::Item {

class ItemTag;

class IItemTagCreating {
public:
    virtual ~IItemTagCreating() = default;
    virtual Engine::Vector3 TransformCreating() const = 0;
    virtual Engine::Quaternion RotationCreating() const = 0;
    virtual const std::vector<ItemType>& AllowedItems() const = 0;
    virtual bool IsContains(ItemType type) const = 0;
    virtual bool IsObserved() const = 0;
    virtual bool TargetObservedValue() const = 0;
    virtual BoolCellContainer* ObservedCell() const = 0;
    virtual bool IsKinematic() const = 0;
    // The room of the nearest LocationMarker above the point; std::out_of_range without one.
    virtual std::shared_ptr<LocationData> Location() const = 0;
    virtual Engine::GameObject* PointObject() const = 0;
    virtual void ApplyCustomHandler(ItemTag* tag) = 0;
};

}  // namespace GameCore::Item
