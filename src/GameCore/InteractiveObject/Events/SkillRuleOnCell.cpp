/*
 * Looks up the user's record of one skill at start and writes into targetState whether ownership
 * agrees with hasSkill. The write happens once, so a skill gained later does not change the cell
 * from here.
 */
#include "GameCore/InteractiveObject/Events/SkillRuleOnCell.h"

#include "GameCore/Skills/SkillManager.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(SkillRuleOnCell, "GameCore.InteractiveObject.SkillRuleOnCell").Base("Engine.Behaviour");

void SkillRuleOnCell::Fields(Engine::FieldVisitor& f) {
    f("requiredSkill", requiredSkill);
    f("hasSkill", hasSkill);
    f("targetState", targetState);
}

void SkillRuleOnCell::Start() {
    if (!targetState) {
        Engine::Debug::LogError("SkillRuleOnCell on '" + gameObject()->name() + "': no targetState");
        return;
    }
    // No record of the skill counts as level 0.
    const SkillData* skill = SkillManager::GetData(requiredSkill);
    const bool owned = skill && skill->level > 0;
    // With hasSkill false the rule is inverted: an unowned skill gives false == false, so the cell
    // becomes true.
    targetState->SetValue(owned == hasSkill);
}

}  // namespace GameCore::InteractiveObject
