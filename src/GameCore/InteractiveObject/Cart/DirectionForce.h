#pragma once
// The cart's four horizontal sides.
namespace GameCore::InteractiveObject {

enum class DirectionForce { Forward = 0, Left = 1, Right = 2, Backward = 3 };

}  // namespace GameCore::InteractiveObject
