#pragma once
// Enables components and shows objects exactly while a cell holds a value (from its current
// value on).
#include <vector>

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "Tidepool/Disposable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore::InteractiveObject {

class ObjectActivator : public Engine::Behaviour {
public:
    Engine::Ref<BoolCellContainer> _cell;
    bool _targetValue = true;
    std::vector<Engine::Ref<Engine::Behaviour>> _components;
    std::vector<Engine::Ref<Engine::GameObject>> _objects;

    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnValue(bool value);
    Tidepool::Disposable binding_;
};

}  // namespace GameCore::InteractiveObject
