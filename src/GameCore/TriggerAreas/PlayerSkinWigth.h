#pragma once
// A narrow passage: a crouching player entering gets the skin width targetWight; leaving puts
// back the width remembered on entry, and only when that entry changed it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class CharacterController;
}

namespace GameCore {

class PlayerSkinWigth : public Engine::Behaviour {
public:
    float targetWight = 0.25f;
    float characterWight = 0;

    void Fields(Engine::FieldVisitor& f) override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

private:
    Engine::Ref<Engine::CharacterController> changed_;  // the controller this entry changed
};

}  // namespace GameCore
