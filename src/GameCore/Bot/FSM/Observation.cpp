/*
 * Widens the bot's sight step by step while a countdown runs, then hands over to a patrol, or to a
 * pursuit as soon as the player is detected. Enter stores the eyes' angle and radius, Execute
 * changes the live values on the eyes, and Exit writes the stored ones back, so the two must stay
 * paired.
 */
#include "GameCore/Bot/FSM/Observation.h"

#include <algorithm>
#include <memory>

#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotAnimController.h"
#include "GameCore/Bot/BotEyes.h"
#include "GameCore/Bot/FSM/Patrol.h"
#include "GameCore/Bot/FSM/Pursuit.h"
#include "engine/core/Time.h"

namespace FMS {

// Cut-scene clips create states by their qualified name.
[[maybe_unused]] static const bool registered = RegisterState<Observation>("FMS.Observation");

namespace {
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
}  // namespace

// The path is dropped first, so the bot stands still while it looks around.
void Observation::Enter(Character::Bot* bot) {
    bot->ResetPath();
    if (auto* anim = bot->AnimController()) anim->SetTrigger("Idle");
    localTime = bot->TimeToSearchPlayer;
    if (auto* eyes = bot->eyes()) {
        _angle = eyes->viewAngle;
        _distance = eyes->ViewRadius;
    }
}

void Observation::Execute(Character::Bot* bot) {
    if (localTime <= 0) {
        bot->ChangeState(std::make_shared<Patrol>(), false);
        return;
    }
    float dt = Engine::Time::deltaTime();
    localTime -= dt;
    if (auto* eyes = bot->eyes()) {
        // Each step blends from the current value, so the widening is fast at first and slows near
        // its goal. With TimeToSearchPlayer 5 and a step of 0.02 s the factor is 0.1: a radius of
        // 10 heading for 15 becomes 10.5, and an angle of 90 moves by half that factor to 103.5.
        eyes->ViewRadius = Lerp(eyes->ViewRadius, _distance * 1.5f, bot->TimeToSearchPlayer * dt);
        eyes->viewAngle = Lerp(eyes->viewAngle, 360.0f, bot->TimeToSearchPlayer * dt * 0.5f);
    }
    if (bot->PlayerAbsoluteDetected()) bot->ChangeState(std::make_shared<Pursuit>(), false);
}

void Observation::Exit(Character::Bot* bot) {
    if (auto* eyes = bot->eyes()) {
        eyes->viewAngle = _angle;
        eyes->ViewRadius = _distance;
    }
}

}  // namespace FMS
