#pragma once
// Sounds on physical contacts, louder and lower the harder the hit; contacts with the player
// make no sound, and a hard enough knock against the bot lures it.
#include <string>

#include "engine/core/Component.h"

namespace GameCore::Environment {

class CollisionSubject : public Engine::Behaviour {
public:
    std::string soundTag;
    bool triggerEnemy = true;

    // 0 below 1 m/s, 1 from 8 m/s.
    static float Strength(float relativeSpeed);

    void Fields(Engine::FieldVisitor& f) override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
};

}  // namespace GameCore::Environment
