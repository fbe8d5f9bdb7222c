#pragma once
// On a duct's trigger volume: the player entering flips the controller into the duct state,
// leaving flips it back; entering again while inside changes nothing.
#include "engine/core/Component.h"

namespace Amble {
class Player;
}

namespace GameCore {

class PlayerInVentilation : public Engine::Behaviour {
public:
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

private:
    static Amble::Player* PlayerOf(Engine::Collider* other);
};

}  // namespace GameCore
