#pragma once
// Grants a house event's experience once, when a cell reaches a value.
#include "Data/GameEventType.h"
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "Tidepool/Disposable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore::InteractiveObject {

class ExpForInteraction : public Engine::Behaviour {
public:
    Engine::Ref<BoolCellContainer> isActive;
    bool value = true;
    Data::GameEventType type = Data::GameEventType::OpenedKitchen;
    bool got = false;

    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnValue(bool v);
    Tidepool::Disposable binding_;
};

}  // namespace GameCore::InteractiveObject
