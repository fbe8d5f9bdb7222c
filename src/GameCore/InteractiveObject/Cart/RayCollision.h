#pragma once
// One side probe of a cart: the side, its debug colour and whether the last probe was blocked.
#include "GameCore/InteractiveObject/Cart/DirectionForce.h"
#include "engine/math/Color.h"

namespace GameCore::InteractiveObject {

struct RayCollision {
    DirectionForce TransformDirection = DirectionForce::Forward;
    Engine::Color color{1, 0, 0, 1};
    bool IsCollided = false;
};

}  // namespace GameCore::InteractiveObject
