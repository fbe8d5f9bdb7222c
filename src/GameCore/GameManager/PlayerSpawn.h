#pragma once
// Stand-in for the match controller's spawn until the match flow exists: at its start it puts
// the player at this object's pose, facing along its yaw with a level view, out of a latched
// crouch, with the controller and its collider enabled.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Amble {
class Player;
}

namespace GameCore {

class PlayerSpawn : public Engine::Behaviour {
public:
    // The player to place; when not set, GameManager's player, else the object tagged "Player".
    Engine::Ref<Amble::Player> player;

    // Places the player; nothing without one.
    void Spawn();

    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;
};

}  // namespace GameCore
