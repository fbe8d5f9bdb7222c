#pragma once
// The match controller as the rest of the match sees it for now: the scene's player and the
// game's speed multiplier, found through the object named "GameManager". The match flow itself
// (spawn, catch, escape, hand-over) comes with the match controller; until then PlayerSpawn
// places the player at the start.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "GameCore/Statics/GameStatics.h"

namespace Amble {
class Player;
}

namespace GameCore {

class GameManager : public Engine::Behaviour {
    friend struct ::GameCore::GameStatics;
public:
    // The cached controller; when none lives, the component of the active object named
    // "GameManager" (none when there is no such object). Finding it anew marks the controller
    // ready in the readiness barrier.
    static GameManager* Instance();

    // The match's first-person player.
    Engine::Ref<Amble::Player> Player;
    // Multiplies the player's walking speed and the bot's speed.
    float SpeedMultiplier = 1.0f;
    // Set by the last tutorial step: the next start continues the tutorial's match.
    static inline bool IsStartAfterTutorial = false;

    void Fields(Engine::FieldVisitor& f) override;

private:
    static inline Engine::Ref<GameManager> instance_;
};

}  // namespace GameCore
