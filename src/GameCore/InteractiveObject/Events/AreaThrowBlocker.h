#pragma once
// While the player stands in its volume, the action button without a target refuses to act when
// the hand view holds the ball, with a message.
#include "engine/core/Component.h"

namespace Engine {
class Collider;
}

namespace GameCore::InteractiveObject {

class AreaThrowBlocker : public Engine::Behaviour {
public:
    // True when the action may go on.
    bool PreInteractionCallback();

    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;
};

}  // namespace GameCore::InteractiveObject
