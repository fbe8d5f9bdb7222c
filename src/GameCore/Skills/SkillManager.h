#pragma once
// The skills facade: the lookups the match reads. The user's skills are filled in by the
// progression subsystem (and by tests); GetData answers none for a skill not among them.
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "GameCore/Skills/SkillData.h"
#include "engine/core/Asset.h"
#include "GameCore/Statics/GameStatics.h"

namespace GameCore {

class SkillManager {
    friend struct ::GameCore::GameStatics;
public:
    SkillManager() = delete;

    // The user's data of that skill; none when the user's skills hold no record of it.
    static const SkillData* GetData(SkillId id);

    // The user's skill records.
    static inline std::vector<SkillData> UserSkills;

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
