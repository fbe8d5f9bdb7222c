#pragma once
// The skill tuning records of the application, handed to SkillManager when it is created.
#include <memory>

#include "GameCore/Skills/Skill_LuckConfig.h"
#include "GameCore/Skills/Skill_MoveSpeedConfig.h"
#include "engine/core/Component.h"

namespace GameCore {

class SkillsConfigCollection : public Engine::Behaviour {
public:
    void Fields(Engine::FieldVisitor& f) override;
    void Awake() override;

    std::shared_ptr<Skill_LuckConfig> luck;
    std::shared_ptr<Skill_MoveSpeedConfig> moveSpeed;
};

}  // namespace GameCore
