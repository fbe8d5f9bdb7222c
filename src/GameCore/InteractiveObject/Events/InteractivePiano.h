#pragma once
// A piano: a tap plays it and, above Easy, lures the bot to it.
#include <string>

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/InteractiveObject/IInteractiveObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore::InteractiveObject {

class InteractivePiano : public Engine::Behaviour, public IInteractiveObject {
public:
    Engine::Ref<BoolCellContainer> _canClickOnObj;

    BoolCellContainer* CanClickOnObj() const override { return _canClickOnObj.get(); }
    void set_CanClickOnObj(BoolCellContainer*) override {}
    Engine::Transform* transform() const override { return Engine::Behaviour::transform(); }
    const std::string& name() const override { return Engine::Behaviour::name(); }
    void Action(Engine::GameObject* initiator) override;

    void Fields(Engine::FieldVisitor& f) override;
};

}  // namespace GameCore::InteractiveObject
