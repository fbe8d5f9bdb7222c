#pragma once
// Hides the water objects of a flooded room at start and when the player leaves this trigger,
// one frame later.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace GameCore {

class WaterDisabler : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::GameObject>> waters;

    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;
    void OnTriggerExit(Engine::Collider* other) override;

private:
    Engine::Routine HideNextFrame();
};

}  // namespace GameCore
