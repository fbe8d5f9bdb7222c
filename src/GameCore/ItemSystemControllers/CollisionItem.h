#pragma once
// Lets a thrown item collide with chosen colliders for a while; afterwards the pairs ignore
// each other again.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Collider;
}

namespace GameCore::ItemSystemControllers {

class CollisionItem : public Engine::Behaviour {
public:
    // Every collider of the object and its children collides with every target for time seconds.
    void Init(float time, const std::vector<Engine::Collider*>& targets);
    void OnDestroy() override;

private:
    std::vector<Engine::Ref<Engine::Collider>> _colliders;
    std::vector<Engine::Ref<Engine::Collider>> _targetColliders;
};

}  // namespace GameCore::ItemSystemControllers
