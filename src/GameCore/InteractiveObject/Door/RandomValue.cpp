/*
 * Supplies whole-number draws as floats, creating the common generator on the first draw that
 * needs one.
 */
#include "GameCore/InteractiveObject/Door/RandomValue.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace GameCore::InteractiveObject::Door {

Engine::SystemRandom& RandomValue::Shared() {
    if (!shared_)
        shared_ = std::make_unique<Engine::SystemRandom>(static_cast<uint32_t>(Engine::Random::Range(0, 0x7fffffff)));
    return *shared_;
}

// Min 5 and Max 2 give lo 2 and hi 5, so 2, 3 or 4; equal bounds skip the generator.
float RandomValue::GetRandomValue() const {
    int32_t lo = std::min(Min, Max), hi = std::max(Min, Max);
    if (lo == hi) return static_cast<float>(lo);
    return static_cast<float>(Shared().Next(lo, hi));
}

}  // namespace GameCore::InteractiveObject::Door
