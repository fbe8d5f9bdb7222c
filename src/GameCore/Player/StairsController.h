#pragma once
// A legacy staircase volume: the rigid-body player inside it has no gravity, and climbs once
// he faces the staircase's back direction or has left both end triggers.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Collider;
}

namespace GameCore {

class PlayerMotor;
class StairsTrigger;

class StairsController : public Engine::Behaviour {
public:
    Engine::Ref<StairsTrigger> BottomTargetPos;
    Engine::Ref<StairsTrigger> TopTargetPos;

    // Either end trigger holds the player.
    bool PlayerCanLeave() const;
    PlayerMotor* Motor() const { return playerMotor.get(); }

    // The motor of the body a collider belongs to, or none.
    static PlayerMotor* MotorOf(Engine::Collider* other);

    void Fields(Engine::FieldVisitor& f) override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerStay(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

private:
    Engine::Ref<PlayerMotor> playerMotor;
};

}  // namespace GameCore
