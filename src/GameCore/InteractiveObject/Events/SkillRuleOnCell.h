#pragma once
// Writes into a cell at start whether owning a skill matches the wanted state.
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/Skills/SkillId.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore::InteractiveObject {

class SkillRuleOnCell : public Engine::Behaviour {
public:
    SkillId requiredSkill = SkillId::Inspire;
    bool hasSkill = false;
    Engine::Ref<BoolCellContainer> targetState;

    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;
};

}  // namespace GameCore::InteractiveObject
