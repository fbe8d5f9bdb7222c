#include "GameCore/Buffs/BuffInfo.h"

#include "GameCore/Buffs/BuffConfig_Lighter.h"
#include "GameCore/Buffs/BuffConfig_Weapon.h"

namespace GameCore {

namespace {
// The tuning record type of a buff; none for the buffs that have no tuning of their own.
std::shared_ptr<Engine::Asset> LoadTuning(BuffId id, const std::string& path) {
    switch (id) {
        case BuffId::Lighter: return Engine::Resources::Load<BuffConfig_Lighter>(path);
        case BuffId::Weapon: return Engine::Resources::Load<BuffConfig_Weapon>(path);
        default: return nullptr;
    }
}
}  // namespace

void BuffInfo::Fields(Engine::FieldVisitor& f) {
    f("devTag", devTag);
    f("id", id);
    f("buffCode", buffCode);
    std::string path = additionalConfig ? additionalConfig->path() : std::string();
    f("additionalConfig", path);
    if (!f.IsReading()) return;
    if (path.empty()) {
        additionalConfig.reset();
        return;
    }
    if (additionalConfig && additionalConfig->path() == path) return;
    additionalConfig = LoadTuning(id, path);
    if (!additionalConfig) f.Error("additionalConfig", "no tuning record of this buff at " + path);
}

}  // namespace GameCore
