#pragma once
#include "engine/core/Asset.h"

namespace GameCore {

// The weapon buff's tuning: a bot struck during a catch recoils for time seconds.
class BuffConfig_Weapon : public Engine::Asset {
public:
    float time = 4;  // seconds
    void Fields(Engine::FieldVisitor& f) override { f("time", time); }
};

}  // namespace GameCore
