#pragma once
// A resource pick-up collected at once (an amount of one resource, such as a heart).
#include <string>

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/InteractiveObject/InteractiveBehaviour.h"
#include "GameCore/User/Res.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore::Item {

class CollectableItem : public InteractiveObject::InteractiveBehaviour {
public:
    BoolCellContainer* CanClickOnObj() const override { return canClickOnObj_.get(); }
    void set_CanClickOnObj(BoolCellContainer* cell) override { canClickOnObj_.Reset(cell); }
    // Raises onCollectResource(type, count), plays soundId and destroys the object; any initiator.
    void Action(Engine::GameObject* initiator) override;
    // Destroys the scene object.
    void Disable();

    void Fields(Engine::FieldVisitor& f) override;

    Res::TypeEnum type = Res::TypeEnum::COINS;
    int count = 1;
    std::string soundId;

private:
    Engine::Ref<BoolCellContainer> canClickOnObj_;
};

}  // namespace GameCore::Item
