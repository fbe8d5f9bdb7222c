#pragma once
// The legacy rigid-body controller's posture.
#include <cstdint>

namespace GameCore {

enum class PlayerState : uint8_t { Standing = 0, Crouch = 1 };

}  // namespace GameCore
