#pragma once
// A whole number drawn from Min up to but excluding Max, from one generator shared by all
// values. Min and Max authored the wrong way round are read swapped.
#include <cstdint>
#include <memory>

#include "GameCore/Statics/GameStatics.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Random.h"

namespace GameCore::InteractiveObject::Door {

struct RandomValue {
    friend struct ::GameCore::GameStatics;

    int32_t Min = 0;
    int32_t Max = 0;

    float GetRandomValue() const;

    void Fields(Engine::FieldVisitor& f) {
        f("Min", Min);
        f("Max", Max);
    }

private:
    static Engine::SystemRandom& Shared();
    // Seeded from the engine's random on first use.
    static inline std::unique_ptr<Engine::SystemRandom> shared_;
};

}  // namespace GameCore::InteractiveObject::Door
