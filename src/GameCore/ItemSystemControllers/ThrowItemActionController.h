#pragma once
// Throws the held item: the hand anchor moves to the throw point, then the item leaves the
// inventory and flies forward and a little up; for a few seconds it can hit the bot and the
// player.
#include "GameCore/ItemSystemControllers/ReleaseItemActionController.h"

namespace GameCore::ItemSystemControllers {

class ThrowItemActionController : public ReleaseItemActionController {
public:
    ThrowItemActionController() : ReleaseItemActionController(700) {}
    // Keeps item and row.
    void Exit() override { ResetHand(); }

private:
    Engine::Routine ReleaseRoutine() override;
    void Throw();
};

}  // namespace GameCore::ItemSystemControllers
