/*
 * Reads UTC milliseconds from the runtime's clock, or from the system clock when no runtime
 * exists, and reduces them to 32-bit seconds.
 */
#include "GameCore/Tools/TimeTools.h"

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"

namespace GameCore {

int32_t TimeTools::TimeStamp() {
    int64_t ms;
    if (auto* rt = Engine::Runtime::Current()) {
        ms = rt->wallClock().UtcMilliseconds();
    } else {
        Engine::SystemWallClock clock;
        ms = clock.UtcMilliseconds();
    }
    int64_t seconds = ms / 1000;  // toward zero
    // Going through unsigned keeps the low 32 bits: 2147483648 becomes -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(seconds)));
}

}  // namespace GameCore
