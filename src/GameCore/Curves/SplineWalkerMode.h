#pragma once
// How a spline walk behaves at the curve's end.
#include <cstdint>

namespace GameCore {

enum class SplineWalkerMode : uint8_t { Once = 0, Loop = 1, PingPong = 2 };

}  // namespace GameCore
