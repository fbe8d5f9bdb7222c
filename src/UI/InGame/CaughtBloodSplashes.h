#pragma once
// The blood overlay's hit request: the bot's attack raises OnHitPlayer when it strikes; the
// overlay listens while it lives, and a request with no listener does nothing.
#include "GameCore/Events/GameEvent.h"
#include "engine/core/Component.h"

namespace GameCore::UI::InGame {

class CaughtBloodSplashes : public Engine::Behaviour {
public:
    static inline GameEvent<> OnHitPlayer;
};

}  // namespace GameCore::UI::InGame
