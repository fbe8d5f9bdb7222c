/*
 * Carries the tuning records from the component's configured fields to SkillManager. Fields names
 * the two records to a visitor, and Awake then publishes those that are set, each under its own
 * type. The records are shared and not copied, so a later change to one is seen by its readers
 * too. A record is found through SkillManager only after Awake has run, and again after a reset
 * only once a collection has awoken anew.
 */
#include "GameCore/Skills/SkillsConfigCollection.h"

#include "GameCore/Skills/SkillManager.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore {

ENGINE_REGISTER(SkillsConfigCollection, "GameCore.SkillsConfigCollection").Base("Engine.Behaviour");

// A new tuning record needs a member, a line here under its key and a line in Awake; without the
// last it is held by the component but never reaches SkillManager.
void SkillsConfigCollection::Fields(Engine::FieldVisitor& f) {
    f("luck", luck);
    f("moveSpeed", moveSpeed);
}

// The member's declared type picks the map key: luck is stored under Skill_LuckConfig, so
// GetSkillConfig<Skill_LuckConfig>() finds it. If two collections awake, the later one replaces
// the records it has set.
void SkillsConfigCollection::Awake() {
    // An unset record is skipped, because storing a null pointer would wipe out one that was
    // published earlier.
    if (luck) SkillManager::SetSkillConfig(luck);
    if (moveSpeed) SkillManager::SetSkillConfig(moveSpeed);
}

}  // namespace GameCore
