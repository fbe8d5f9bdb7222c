#pragma once
// A lock made of two volumes: locked while the player stands in the good area and not in the
// bad one. Writes the container's Value (seen by its cell at the container's next update).
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/TriggerAreas/TriggerController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore::InteractiveObject {

class LockTriggerController : public Engine::Behaviour {
public:
    Engine::Ref<TriggerController> _goodArea;
    Engine::Ref<TriggerController> _badAtea;
    Engine::Ref<BoolCellContainer> _isLock;

    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnAreaChanged(bool);
    void Refresh();
    Engine::Ref<TriggerController> subscribedGood_;
    Engine::Ref<TriggerController> subscribedBad_;
};

}  // namespace GameCore::InteractiveObject
