#pragma once
// The skills facade: the lookups the match reads. The user's skills are loaded by the
// progression subsystem; until then GetData answers none.
#include <map>
#include <memory>
#include <typeindex>

#include "GameCore/Skills/SkillData.h"
#include "engine/core/Asset.h"
#include "GameCore/Statics/GameStatics.h"

namespace GameCore {

class SkillManager {
    friend struct ::GameCore::GameStatics;
public:
    SkillManager() = delete;

    // The user's data of that skill; none while the user's skills are not loaded.
    static const SkillData* GetData(SkillId id);

    // The skill tuning record of type T from the configuration collection, or none.
    template <class T>
    static std::shared_ptr<T> GetSkillConfig() {
        auto it = Configs().find(typeid(T));
        return it == Configs().end() ? nullptr : std::static_pointer_cast<T>(it->second);
    }

    // Makes config the skill tuning record of type T (replacing an earlier one).
    template <class T>
    static void SetSkillConfig(std::shared_ptr<T> config) {
        Configs()[typeid(T)] = std::move(config);
    }

private:
    static std::map<std::type_index, std::shared_ptr<Engine::Asset>>& Configs();
};

}  // namespace GameCore
