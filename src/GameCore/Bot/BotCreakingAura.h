#pragma once
// The bot hears the floor creak behind it: a player who keeps moving close behind the bot, in
// view of its eyes, rolls the creak chance every half second; a creak lures the bot to him.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Character {
class Bot;
}
namespace Amble {
class Player;
}

namespace GameCore {

class BotCreakingAura : public Engine::Behaviour {
public:
    static constexpr float kRollPause = 0.5f;   // seconds between rolls
    static constexpr float kCreakPause = 5.0f;  // seconds of silence after a creak

    float distance = 2;        // metres
    float timeToCreaking = 1;  // seconds of moving in the zone before the first roll
    float creakingAngle = 120;  // full opening behind the bot, degrees
    int creakChanceStand = 50;  // percent
    int creakChanceCrouch = 20;
    float zoneTime = 0;
    float delay = 0;

    void Start() override;
    void Update() override;
    void Fields(Engine::FieldVisitor& f) override;

private:
    Engine::Ref<Character::Bot> bot;
    Engine::Ref<Amble::Player> player;
};

}  // namespace GameCore
