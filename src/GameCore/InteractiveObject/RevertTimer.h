#pragma once
// A switch put to work for a while: when its cell turns true it gives its targets their expected
// values and puts them back after _reloadTime real seconds; when the targets already hold them it
// only resets itself after the tween's time.
#include <vector>

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/CellConteiner/BoolConditionCont.h"
#include "Tidepool/Disposable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Engine {
class TweenAnimation;
}

namespace GameCore::InteractiveObject {

class RevertTimer : public Engine::Behaviour {
public:
    float _reloadTime = 0;
    Engine::Ref<BoolCellContainer> _isActive;
    std::vector<BoolConditionCont> _targetConteins;
    Engine::Ref<Engine::TweenAnimation> _targetRuntime;

    // Every target's container holds its expected value.
    bool CheckCoincidences() const;
    // Every target takes its expected value (true) or the opposite (false).
    void SetActiveBoolCell(bool isActive);

    void Fields(Engine::FieldVisitor& f) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void OnActive(bool value);
    Engine::Routine Run();
    Tidepool::Disposable binding_;
};

}  // namespace GameCore::InteractiveObject
