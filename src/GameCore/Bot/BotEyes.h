#pragma once
// The bot's sight. What exists now: its authored values and the sight result the bot reads;
// the line-cast tests come with the bot's senses (until then the player is never seen).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Character {
class Bot;
}

namespace GameCore {

class BotEyes : public Engine::Behaviour {
public:
    float ViewRadius = 10;
    float viewAngle = 90;        // full opening of the cone, degrees
    float viewAngleDirect = 30;  // half-opening of the inner cone, degrees
    float detectRadius = 1.5f;
    float RadiusHit = 0.1f;
    float directRaycastCount = 4;  // tests per second
    float sideRaycastCount = 2;    // tests per second
    Engine::Ref<Engine::Transform> viewPoint;
    Engine::Ref<Engine::Transform> headTransform;

    bool PlayerBaseVisibility() const { return playerBaseVisibility_; }
    void set_PlayerBaseVisibility(bool value) { playerBaseVisibility_ = value; }
    // Base visibility of a player who is not hidden.
    bool PlayerAbsoluteVisibility() const { return playerBaseVisibility_; }

    void OnEnable() override { playerBaseVisibility_ = false; }
    void Fields(Engine::FieldVisitor& f) override;

private:
    bool playerBaseVisibility_ = false;
};

}  // namespace GameCore
