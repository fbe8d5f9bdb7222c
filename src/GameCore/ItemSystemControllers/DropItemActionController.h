#pragma once
// Drops the held item: the hand anchor moves toward the drop point, then the item leaves the
// inventory and is pushed forward (softly when something stands right in front of the camera).
#include "GameCore/ItemSystemControllers/ReleaseItemActionController.h"

namespace GameCore::ItemSystemControllers {

class DropItemActionController : public ReleaseItemActionController {
public:
    DropItemActionController() : ReleaseItemActionController(100) {}
    void Exit() override;

private:
    Engine::Routine ReleaseRoutine() override;
    void Drop();

    Engine::Ref<Item::ItemTag> _itemTag;
};

}  // namespace GameCore::ItemSystemControllers
