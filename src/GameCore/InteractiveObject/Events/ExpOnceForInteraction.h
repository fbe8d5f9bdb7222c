#pragma once
// Grants a fixed experience once, when a cell reaches a value, to a user whose stored
// experience is at most a limit; the grant does not count towards the unmultiplied total.
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "Tidepool/Disposable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore::InteractiveObject {

class ExpOnceForInteraction : public Engine::Behaviour {
public:
    Engine::Ref<BoolCellContainer> isActive;
    bool value = true;
    float exp = 0;
    float expLimit = 0;
    bool isGet = false;

    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnValue(bool v);
    Tidepool::Disposable binding_;
};

}  // namespace GameCore::InteractiveObject
