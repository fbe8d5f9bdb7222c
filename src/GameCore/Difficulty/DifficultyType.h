#pragma once

namespace GameCore {

// The four difficulties; also stored by name.
enum class DifficultyType { Ghost = 0, Easy = 1, Normal = 2, Hard = 3 };

}  // namespace GameCore
