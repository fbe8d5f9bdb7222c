#pragma once
// A note on a door that shows one more stage for every try the player has spent.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore::InteractiveObject {

class DeathNote : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> parentDoor;
    std::vector<Engine::Ref<Engine::GameObject>> stages;

    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnPlayerSpawn();
    bool subscribed_ = false;
};

}  // namespace GameCore::InteractiveObject
