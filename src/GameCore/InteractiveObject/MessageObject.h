#pragma once
// A tap shows a message: an item message with its key unlocalised, or a localised text.
#include <string>

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/InteractiveObject/InteractiveBehaviour.h"
#include "GameCore/Item/ItemType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore::InteractiveObject {

class MessageObject : public InteractiveBehaviour {
public:
    Engine::Ref<BoolCellContainer> _canClick;
    std::string _message;
    Item::ItemType itemType{};
    bool canShowItemMessage = false;

    BoolCellContainer* CanClickOnObj() const override { return _canClick.get(); }
    void set_CanClickOnObj(BoolCellContainer* cell) override { _canClick.Reset(cell); }
    void Action(Engine::GameObject* initiator) override;

    void Fields(Engine::FieldVisitor& f) override;
};

}  // namespace GameCore::InteractiveObject
