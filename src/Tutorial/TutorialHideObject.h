#pragma once
// The lesson's hiding place, as scenes and the selection name it; it has no enter or leave
// animations.
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/InteractiveObject/InteractiveBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Tutorial {

class TutorialHideObject : public GameCore::InteractiveObject::InteractiveBehaviour {
public:
    // The player is inside.
    bool playerInside = false;

    GameCore::BoolCellContainer* CanClickOnObj() const override { return canClick.get(); }
    void set_CanClickOnObj(GameCore::BoolCellContainer* cell) override { canClick.Reset(cell); }
    void Action(Engine::GameObject*) override {}

    void Fields(Engine::FieldVisitor& f) override;

private:
    Engine::Ref<GameCore::BoolCellContainer> canClick;
};

}  // namespace Tutorial
