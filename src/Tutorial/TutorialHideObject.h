#pragma once
// The lesson's hiding place. Its enter and leave animations (which switch the player's modules
// and stop his body around them) come with the tutorial; the class is here so that scenes and
// the selection can name it.
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/InteractiveObject/IInteractiveObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Tutorial {

class TutorialHideObject : public Engine::Behaviour, public GameCore::InteractiveObject::IInteractiveObject {
public:
    // The player is inside.
    bool playerInside = false;

    GameCore::BoolCellContainer* CanClickOnObj() const override { return canClick.get(); }
    void set_CanClickOnObj(GameCore::BoolCellContainer* cell) override { canClick.Reset(cell); }
    Engine::Transform* transform() const override { return Engine::Behaviour::transform(); }
    const std::string& name() const override { return Engine::Behaviour::name(); }
    void Action(Engine::GameObject*) override {}

    void Fields(Engine::FieldVisitor& f) override;

private:
    Engine::Ref<GameCore::BoolCellContainer> canClick;
};

}  // namespace Tutorial
