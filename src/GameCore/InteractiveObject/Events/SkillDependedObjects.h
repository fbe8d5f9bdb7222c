#pragma once
// An object usable only with a skill: without it a tap shows a message and stand-ins show; with
// it a tap hides the interactive objects and sets isActive.
#include <optional>
#include <string>
#include <vector>

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/InteractiveObject/InteractiveBehaviour.h"
#include "GameCore/Skills/SkillData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore::InteractiveObject {

class SkillDependedObjects : public InteractiveBehaviour {
public:
    SkillId requiredSkill = SkillId::Inspire;
    std::string noSkillMessage;
    std::vector<Engine::Ref<Engine::GameObject>> noSkillObjects;
    std::vector<Engine::Ref<Engine::GameObject>> _interactiveObjects;
    Engine::Ref<BoolCellContainer> canClick;
    Engine::Ref<BoolCellContainer> isActive;
    std::optional<SkillData> _skill;  // the user's record, read at start

    BoolCellContainer* CanClickOnObj() const override { return canClick.get(); }
    void set_CanClickOnObj(BoolCellContainer*) override {}
    void Action(Engine::GameObject* initiator) override;

    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;

private:
    bool Owned() const { return _skill && _skill->level > 0; }
};

}  // namespace GameCore::InteractiveObject
