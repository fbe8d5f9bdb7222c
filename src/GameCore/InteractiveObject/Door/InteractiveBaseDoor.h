#pragma once
// The door. Declared for the events that carry it; its behaviour comes with the doors.
#include <string>

#include "GameCore/InteractiveObject/IInteractionAnimated.h"
#include "GameCore/InteractiveObject/IInteractiveObject.h"
#include "engine/core/Component.h"

namespace GameCore::InteractiveObject::Door {

class InteractiveBaseDoor : public Engine::Behaviour, public IInteractiveObject, public IInteractionAnimated {
public:
    Engine::Transform* transform() const override { return Engine::Component::transform(); }
    const std::string& name() const override { return Engine::Component::name(); }
    void Action(Engine::GameObject* initiator) override;
    InteractionAnimSettings& AnimStngs() override { return _interactionAnimSettings; }

    // Set when the bot opens or closes the door; read and cleared by the creak controller.
    bool IsOpenedWithBot = false;
    // While set, every tap is ignored.
    bool IsBotInteracted = false;
    // Scaled game seconds at the last start of an opening swing.
    float LastOpenTime = 0;

protected:
    InteractionAnimSettings _interactionAnimSettings;
};

}  // namespace GameCore::InteractiveObject::Door
