#include "GameCore/InteractiveObject/Door/RandomValue.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace GameCore::InteractiveObject::Door {

namespace {
Engine::SystemRandom& Shared() {
    static Engine::SystemRandom random(static_cast<uint32_t>(Engine::Random::Range(0, 0x7fffffff)));
    return random;
}
}  // namespace

float RandomValue::GetRandomValue() const {
    int32_t lo = std::min(Min, Max), hi = std::max(Min, Max);
    if (lo == hi) return static_cast<float>(lo);
    return static_cast<float>(Shared().Next(lo, hi));
}

}  // namespace GameCore::InteractiveObject::Door
