#pragma once
// Announces that the bot leaves the house: each change of its cell to true raises the bot's
// OnExitHomeEvent (its voice plays the leaving line).
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "Tidepool/Disposable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore {

class OnBotOpenDoor : public Engine::Behaviour {
public:
    Engine::Ref<BoolCellContainer> isActive;

    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnChanged(bool value);
    Tidepool::Disposable binding_;
};

}  // namespace GameCore
