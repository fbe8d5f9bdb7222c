#pragma once
// On the player: swaps the player's footstep asset, or silences the steps (SetPlayable false)
// and gives them back later. Hiding places and keypads silence the steps around their
// animations.
#include <memory>

#include "Amble/FootstepAsset.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Amble {

class Player;

class FootstepController : public Engine::Behaviour {
public:
    std::shared_ptr<FootstepAsset> GetFootstepAsset();
    void SetFootstepAsset(std::shared_ptr<FootstepAsset> asset);
    // false: keep the asset aside and silence the steps; true: give the kept asset back.
    // Silencing twice keeps the first kept asset, so the steps always come back.
    void SetPlayable(bool playable);

    const std::shared_ptr<FootstepAsset>& CachedAsset() const { return cachedAsset; }

    void Start() override;

private:
    Player* FindPlayer();

    Engine::Ref<Player> player_;
    std::shared_ptr<FootstepAsset> cachedAsset;
};

}  // namespace Amble
