#pragma once
// The named easing curves of a scene's CurveCollection.
#include <cstdint>

namespace GameCore {

enum class CurveType : uint8_t { Linear = 0, Jumped = 1, JumpToPickUp = 2 };

}  // namespace GameCore
