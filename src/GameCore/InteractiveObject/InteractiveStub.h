#pragma once
// Freezes an object's taps: the object keeps its prompt and stays selectable, a tap does nothing.
#include <string>

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/InteractiveObject/InteractiveBehaviour.h"
#include "GameCore/InteractiveObject/VisualInteraction.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore::InteractiveObject {

class InteractiveStub : public InteractiveBehaviour {
public:
    BoolCellContainer* CanClickOnObj() const override { return canClickOnObj_.get(); }
    void set_CanClickOnObj(BoolCellContainer* cell) override { canClickOnObj_.Reset(cell); }
    void Action(Engine::GameObject*) override {}

    void Start() override;
    void OnDestroy() override;

    Engine::Ref<VisualInteraction> interaction;
    VisualInteraction::ObjList targetObjects;

private:
    Engine::Ref<BoolCellContainer> canClickOnObj_;
};

}  // namespace GameCore::InteractiveObject
