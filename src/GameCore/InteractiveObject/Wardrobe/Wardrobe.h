#pragma once
// Furniture with several shelves (doors, drawers) opened one after another by repeated taps:
// each tap opens the next shelf and closes the others, and after the last one a tap closes all.
#include <string>
#include <vector>

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/Events/GameEvent.h"
#include "GameCore/InteractiveObject/InteractiveBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore::InteractiveObject {

class WardrobeShelf;

class Wardrobe : public InteractiveBehaviour {
public:
    Engine::Ref<BoolCellContainer> _canClickOnObj;
    std::vector<Engine::Ref<WardrobeShelf>> wardrobeShelves;
    // The shelf the next tap opens; the shelf count closes them all.
    int currentOpenWardrobe = 0;
    // Raised after each tap with the new currentOpenWardrobe.
    GameEvent<int> OnOpenWardrobe;

    BoolCellContainer* CanClickOnObj() const override { return _canClickOnObj.get(); }
    void set_CanClickOnObj(BoolCellContainer* cell) override { _canClickOnObj.Reset(cell); }
    void Action(Engine::GameObject* initiator) override;

    void Fields(Engine::FieldVisitor& f) override;
};

}  // namespace GameCore::InteractiveObject
