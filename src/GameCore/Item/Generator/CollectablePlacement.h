/*
 * Moves a pick-up to a spawn point, ties it to the point's observed cell if there is one, and
 * retires the point.
 */
#pragma once
// Shared by the coin and heart generators: a pick-up placed at a spawn point.
#include "GameCore/Item/Collectable/CollectableItem.h"
#include "GameCore/Item/Generator/IItemTagCreating.h"
#include "GameCore/Item/Hide/CollectableItemHide.h"
#include "engine/core/GameObject.h"

namespace GameCore::Item {

inline void PlaceCollectable(CollectableItem* pickup, IItemTagCreating* point, Engine::Transform* parent) {
    pickup->transform()->SetParent(parent, true);
    pickup->transform()->SetPositionAndRotation(point->TransformCreating(), point->RotationCreating());
    if (point->IsObserved()) {
        // A hide component already on the pick-up is reused, so there is one to initialise and not
        // two reacting to the cell.
        CollectableItemHide* hide = pickup->GetComponent<CollectableItemHide>();
        if (!hide) hide = pickup->gameObject()->AddComponent<CollectableItemHide>();
        hide->Init(point->ObservedCell(), point->TargetObservedValue(), point->PointObject()->transform()->parent());
    }
    // Done last, after the point's pose, cell and parent have been read.
    point->PointObject()->SetActive(false);
}

}  // namespace GameCore::Item
