#pragma once
#include "GameCore/User/Res.h"
#include "engine/formats/FieldVisitor.h"

namespace GameCore::Data {

// What a new profile starts with of one resource.
class StartRes {
public:
    Res::TypeEnum Type = Res::TypeEnum::COINS;
    int value = 0;

    void Fields(Engine::FieldVisitor& f) {
        f("Type", Type);
        f("value", value);
    }
};

}  // namespace GameCore::Data
