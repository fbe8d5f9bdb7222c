#pragma once
// Acts on an interactive object, as a tap by the player would, when the player walks into this
// trigger volume. Leaving does nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore::InteractiveObject {

class TriggerToAction : public Engine::Behaviour {
public:
    // A scene object carrying an interactive object.
    Engine::Ref<Engine::GameObject> interactiveObject;

    void Fields(Engine::FieldVisitor& f) override;
    void OnTriggerEnter(Engine::Collider* other) override;
};

}  // namespace GameCore::InteractiveObject
