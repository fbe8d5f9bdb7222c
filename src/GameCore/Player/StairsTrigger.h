#pragma once
// One end of a legacy staircase: whether the rigid-body player stands in it. It counts as
// occupied until the player first leaves it.
#include "engine/core/Component.h"

namespace Engine {
class Collider;
}

namespace GameCore {

class StairsTrigger : public Engine::Behaviour {
public:
    bool onTrigger = true;

    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;
};

}  // namespace GameCore
