#pragma once
// Order in which the listeners of one stream are told: by priority, then by subscription order.
#include <cstdint>

namespace Tidepool {

enum class Priority : int32_t { Pre = 0, Normal = 1, Post = 2 };

inline constexpr int kPriorityCount = 3;

}  // namespace Tidepool
