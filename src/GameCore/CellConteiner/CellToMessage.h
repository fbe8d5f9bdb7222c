#pragma once
// Shows an in-game message whenever a cell holds a given value: at start when it already does,
// then at every change to it.
#include <string>

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "Tidepool/Disposable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore::CommonSystem {

class CellToMessage : public Engine::Behaviour {
public:
    Engine::Ref<BoolCellContainer> targetCell;
    bool value = false;
    std::string messageKey;  // a localisation term

    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnCellChanged(bool current);
    Tidepool::Disposable binding_;
};

}  // namespace GameCore::CommonSystem
