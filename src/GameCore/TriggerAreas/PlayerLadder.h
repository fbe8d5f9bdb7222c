#pragma once
// On a ladder's trigger volume: the player's ladder module is on the ladder while the player is
// inside.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Amble {
class LadderModule;
}

namespace GameCore {

class PlayerLadder : public Engine::Behaviour {
public:
    void Start() override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

    // Whether the player is on this ladder, as last reported.
    bool onLadder() const { return onLadder_; }

private:
    // Writes the player's LadderModule.OnLadder; the module is taken at start.
    void SetOnLadder(bool value);
    bool onLadder_ = false;
    Engine::Ref<Amble::LadderModule> _ladderModule;
};

}  // namespace GameCore
