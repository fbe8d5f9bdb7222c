#pragma once
// Shows or hides objects and enables or disables components by a cell (or its inverse); with
// OneRun only the start state and the first change act.
#include <vector>

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "Tidepool/Disposable.h"
#include "engine/core/Component.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Ref.h"

namespace GameCore::InteractiveObject {

enum class DisableState { Active = 0, Disactive = 1 };

struct SetDisableObjectEditor {
    DisableState TargetState = DisableState::Active;
    std::vector<Engine::Ref<Engine::GameObject>> Objects;
    std::vector<Engine::Ref<Engine::Behaviour>> Components;
    bool OneRun = false;

    void Fields(Engine::FieldVisitor& f) {
        f("TargetState", TargetState);
        f("Objects", Objects);
        f("Components", Components);
        f("OneRun", OneRun);
    }
};

class SetDisableObject : public Engine::Behaviour {
public:
    SetDisableObjectEditor _properties;
    Engine::Ref<BoolCellContainer> _isActive;
    bool isFirstRun = true;

    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnValue(bool value);
    Tidepool::Disposable binding_;
};

}  // namespace GameCore::InteractiveObject
