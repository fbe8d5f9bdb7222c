/*
 * Reads and replaces the footstep asset held by the Player on the same object, and keeps it aside
 * in cachedAsset while the steps are silenced. Each operation first resolves the player through
 * FindPlayer and, without one, changes nothing or returns null.
 */
#include "Amble/FootstepController.h"

#include "Amble/Player.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace Amble {

ENGINE_REGISTER(FootstepController, "Amble.FootstepController")
    .Base("Engine.Behaviour")
    .Op("SetPlayable", &FootstepController::SetPlayable);

void FootstepController::Start() { FindPlayer(); }

Player* FootstepController::FindPlayer() {
    // Callers may reach the controller before its start.
    if (!player_) player_.Reset(GetComponent<Player>());
    return player_.get();
}

std::shared_ptr<FootstepAsset> FootstepController::GetFootstepAsset() {
    Player* p = FindPlayer();
    return p ? p->Footstep().Asset() : nullptr;
}

void FootstepController::SetFootstepAsset(std::shared_ptr<FootstepAsset> asset) {
    if (Player* p = FindPlayer()) p->Footstep().set_Asset(std::move(asset));
}

void FootstepController::SetPlayable(bool playable) {
    Player* p = FindPlayer();
    if (!p) return;
    if (!playable) {
        // Already silent: the asset kept by the first call stays kept.
        if (p->Footstep().Asset()) cachedAsset = p->Footstep().Asset();
        // An empty asset is what silences the player: its footstep, jump and landing code returns
        // early without one.
        p->Footstep().set_Asset(nullptr);
    } else if (cachedAsset) {
        p->Footstep().set_Asset(cachedAsset);
    }
}

}  // namespace Amble
