#pragma once
#include "engine/core/Asset.h"

namespace GameCore::Data {

// Build flags: the version the menus show as "v {0}".
class BuildConfig : public Engine::Asset {
public:
    int BuildVersion = 0;
    bool IsAdmin = false;  // not read

    void Fields(Engine::FieldVisitor& f) override {
        f("BuildVersion", BuildVersion);
        f("IsAdmin", IsAdmin);
    }
};

}  // namespace GameCore::Data
