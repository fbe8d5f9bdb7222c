#pragma once
// Tracks whether the player stands in this trigger volume. OnTrigger follows the remembered
// player collider after every enter and leave of any collider, and OnChangeTriggerState
// reports each change once.
#include "GameCore/Events/GameEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Collider;
}

namespace GameCore::InteractiveObject {

class TriggerController : public Engine::Behaviour {
public:
    GameEvent<bool> OnChangeTriggerState;

    bool OnTrigger() const { return _onTrigger; }
    // A different value is stored and raised; the same value does nothing.
    void set_OnTrigger(bool value);
    // The player's capsule (its character controller counts as one) while it is inside.
    Engine::Collider* player() const { return player_.get(); }

    void OnEnable() override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

private:
    bool _onTrigger = false;
    Engine::Ref<Engine::Collider> player_;
};

}  // namespace GameCore::InteractiveObject
