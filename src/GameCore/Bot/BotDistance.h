#pragma once
// Every check interval, the length of the navigation path from the bot to the player, for the
// bot's voice, the chase music and the compass; -1 while the bot is outside the house.
#include "GameCore/Events/GameEvent.h"
#include "GameCore/Tools/Timer.h"
#include "engine/core/Component.h"

namespace GameCore {

class BotDistance : public Engine::Behaviour {
public:
    float checkInterval = 0.2f;  // seconds

    static inline GameEvent<float> OnDistanceUpdated;

    // The length of the path over all areas from the bot to the mesh point nearest the player;
    // -1 while the bot is far, or without a bot or a player.
    static float PathDistance();

    void OnEnable() override;
    void Update() override;
    void Fields(Engine::FieldVisitor& f) override;

private:
    Timer timer;
};

}  // namespace GameCore
