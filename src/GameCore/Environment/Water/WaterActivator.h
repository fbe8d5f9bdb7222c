#pragma once
// Shows the water objects of a flooded room when the player enters this trigger.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore {

class WaterActivator : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::GameObject>> waters;

    void Fields(Engine::FieldVisitor& f) override;
    void OnTriggerEnter(Engine::Collider* other) override;
};

}  // namespace GameCore
