#pragma once
// Keeps a patrol area out of the bot's rounds until a named interaction event is heard.
#include <string>

#include "GameCore/Events/GameEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Character {
class PatrulePoint;
}

namespace GameCore::InteractiveObject {

class ActivateOnEvent : public Engine::Behaviour {
public:
    std::string activationEvent;
    Engine::Ref<Character::PatrulePoint> patrulePoint;

    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnInteraction(std::string name);
    Action<std::string> handler_;
    bool subscribed_ = false;
};

}  // namespace GameCore::InteractiveObject
