#pragma once
#include "engine/core/Asset.h"

namespace GameCore {

// The lighter buff's tuning: the bot runs away from the house for time × 60 seconds.
class BuffConfig_Lighter : public Engine::Asset {
public:
    float time = 10;  // minutes
    void Fields(Engine::FieldVisitor& f) override { f("time", time); }
};

}  // namespace GameCore
