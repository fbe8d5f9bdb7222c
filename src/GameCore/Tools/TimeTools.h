#pragma once
#include <cstdint>

namespace GameCore {

class TimeTools {
public:
    TimeTools() = delete;
    // Whole seconds since 1970-01-01 00:00:00 UTC, truncated, as a 32-bit integer (stored data
    // relies on that width; the value wraps past 2038).
    static int32_t TimeStamp();
};

}  // namespace GameCore
