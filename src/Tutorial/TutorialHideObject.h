#pragma once
// The lesson's hiding place, as scenes and the selection name it; it has no enter or leave
// animations.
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
