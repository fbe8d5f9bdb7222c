/*
 * Makes a tap depend on owning a skill. Start stores the skill's data and sets the objects meant
 * for players without it; Action then either shows the message or hides the interactive objects
 * and raises the isActive cell.
 */
#include "GameCore/InteractiveObject/Events/SkillDependedObjects.h"

#include "GameCore/Events/UIEventManager.h"
#include "GameCore/Skills/SkillManager.h"
#include "GameCore/Tools/LexiLoc.h"
#include "Tidepool/ReactiveUI.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(SkillDependedObjects, "GameCore.InteractiveObject.SkillDependedObjects").Base("Engine.Behaviour");

void SkillDependedObjects::Fields(Engine::FieldVisitor& f) {
    f("requiredSkill", requiredSkill);
    f("noSkillMessage", noSkillMessage);
    f("noSkillObjects", noSkillObjects);
    f("_interactiveObjects", _interactiveObjects);
    f("canClick", canClick);
    f("isActive", isActive);
}

void SkillDependedObjects::Start() {
    _skill.reset();
    // Stores a copy; _skill stays empty when the manager has no data for the skill.
    if (const SkillData* d = SkillManager::GetData(requiredSkill)) _skill = *d;
    const bool owned = Owned();
    // Set only here, so a skill gained later does not update these objects until Start runs again.
    for (auto& o : noSkillObjects) Tidepool::ReactiveUI::SetActiveSafe(o, !owned);
}

void SkillDependedObjects::Action(Engine::GameObject*) {
    if (!Owned()) {
        UIEventManager::OnIngameMessage.Invoke(LexiLoc::Localized(noSkillMessage));
        return;
    }
    for (auto& o : _interactiveObjects) Tidepool::ReactiveUI::SetActiveSafe(o, false);
    // Raised last, after the objects have been told to hide.
    if (isActive) isActive->Value = true;
}

}  // namespace GameCore::InteractiveObject
