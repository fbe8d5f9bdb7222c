#pragma once
// A whole number drawn from Min up to but excluding Max, from one generator shared by all
// values. Min and Max authored the wrong way round are read swapped.
#include <cstdint>

#include "engine/core/EngineFields.h"

namespace GameCore::InteractiveObject::Door {

struct RandomValue {
    int32_t Min = 0;
    int32_t Max = 0;

    float GetRandomValue() const;

    void Fields(Engine::FieldVisitor& f) {
        f("Min", Min);
        f("Max", Max);
    }
};

}  // namespace GameCore::InteractiveObject::Door
