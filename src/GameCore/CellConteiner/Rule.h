#pragma once
// Keeps the BoolCellContainer on its object true exactly while its conditions hold (or the
// opposite with invertResultValue).
#include <memory>
#include <vector>

#include "GameCore/CellConteiner/BoolConditionCont.h"
#include "Tidepool/Disposable.h"
#include "Tidepool/ICell.h"
#include "engine/core/Component.h"

namespace GameCore {

class Rule : public Engine::Behaviour {
public:
    bool invertResultValue = false;
    std::vector<BoolConditionCont> Conditions;
    BoolCellContainer* State() const { return _state.get(); }

    void Fields(Engine::FieldVisitor& f) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void OnMerged(bool value);

    Engine::Ref<BoolCellContainer> _state;
    std::shared_ptr<Tidepool::ICell<bool>> _merged;
    Tidepool::Disposable _binding;
};

}  // namespace GameCore
