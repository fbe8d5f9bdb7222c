#pragma once
// Moves colliders between the selection layer and "Ignore Raycast".
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"

namespace GameCore::Item {

inline void SetSelectable(const std::vector<Engine::Ref<Engine::Collider>>& colliders, bool selectable) {
    int layer = Engine::LayerMask::NameToLayer(selectable ? "InteractiveObject" : "Ignore Raycast");
    for (const auto& c : colliders)
        if (c) c->gameObject()->set_layer(layer);
}

}  // namespace GameCore::Item
