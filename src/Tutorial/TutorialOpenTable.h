#pragma once
// The lesson's desk: its first use in a run tells the tutorial that the table was opened.
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/InteractiveObject/InteractiveBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Tutorial {

class TutorialOpenTable : public GameCore::InteractiveObject::InteractiveBehaviour {
public:
    // Once per run of the application: never cleared.
    static inline bool isTableOpen = false;

    GameCore::BoolCellContainer* CanClickOnObj() const override { return canClick.get(); }
    void set_CanClickOnObj(GameCore::BoolCellContainer* cell) override { canClick.Reset(cell); }
    void Action(Engine::GameObject* initiator) override;

    void Fields(Engine::FieldVisitor& f) override;

private:
    Engine::Ref<GameCore::BoolCellContainer> canClick;
};

}  // namespace Tutorial
