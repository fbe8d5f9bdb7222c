#pragma once
// Development aid until the bot catches by itself: the key (K by default) ends the match as a
// catch, as the bot's killing state does (GameEventManager::onFinishGame(false)).
#include "engine/core/Component.h"
#include "engine/input/KeyCode.h"

namespace GameCore {

class DebugCatchKey : public Engine::Behaviour {
public:
    Engine::KeyCode key = Engine::KeyCode::K;

    void Fields(Engine::FieldVisitor& f) override;
    void Update() override;
};

}  // namespace GameCore
