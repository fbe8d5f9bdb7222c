#pragma once
// A zone in which a cart never counts as jammed, so a tap there always climbs.
#include "engine/core/Component.h"

namespace GameCore::InteractiveObject {

class CartTrigger : public Engine::Behaviour {
public:
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;
};

}  // namespace GameCore::InteractiveObject
