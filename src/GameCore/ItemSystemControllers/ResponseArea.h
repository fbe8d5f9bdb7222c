#pragma once
// A trigger volume the remote control acts on while the player stands inside it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore {
class BoolCellContainer;
}

namespace GameCore::ItemSystemControllers {

class ResponseArea : public Engine::Behaviour {
public:
    // Inverts the cell; a one-use area unregisters and is destroyed _timeDestroy seconds later.
    void Action();

    void Fields(Engine::FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

    bool _oneUse = false;
    Engine::Ref<BoolCellContainer> _isActive;
    float _timeDestroy = 3;
    bool PlayerInside = false;
};

}  // namespace GameCore::ItemSystemControllers
