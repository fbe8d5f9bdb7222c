#pragma once
// Sets a cell a while after another cell first changes (either way), once.
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "Tidepool/Disposable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace GameCore::InteractiveObject {

class InteractiveTimer : public Engine::Behaviour {
public:
    Engine::Ref<BoolCellContainer> _observableCell;
    Engine::Ref<BoolCellContainer> _isActive;
    float _time = 0;
    Tidepool::Disposable _subscription;

    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnChanged(bool value);
    Engine::Routine Wait();
    bool fired_ = false;
};

}  // namespace GameCore::InteractiveObject
