/*
 * Moves GameManager's speed multiplier between a normal and a high value as the bot enters and
 * leaves pursuit. A bot state event picks the target and the rate and enables the behaviour;
 * FixedUpdate then steps the multiplier and disables the behaviour on arrival. The current speed
 * is kept only in GameManager, so a ramp begins from whatever value stands there.
 */
#include "GameCore/GameManager/SpeedGameController.h"

#include <cmath>

#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/FSM/Pursuit.h"
#include "GameCore/Events/GameEventManager.h"
#include "GameCore/GameManager/GameManager.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore {

ENGINE_REGISTER(SpeedGameController, "GameCore.SpeedGameController").Base("Engine.Behaviour");

namespace {
bool IsPursuit(FMS::IState* state) { return dynamic_cast<FMS::Pursuit*>(state) != nullptr; }
}  // namespace

void SpeedGameController::Fields(Engine::FieldVisitor& f) {
    f("inTime", inTime);
    f("outTime", outTime);
    f("normalSpeed", normalSpeed);
    f("highSpeed", highSpeed);
}

float SpeedGameController::Speed() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->SpeedMultiplier : 1.0f;
}

void SpeedGameController::SetSpeed(float value) {
    if (GameManager* gm = GameManager::Instance()) gm->SpeedMultiplier = value;
}

void SpeedGameController::Start() {
    ::Character::Bot::OnState.Subscribe(Action<FMS::IState*, FMS::IState*>(this, &SpeedGameController::OnBotState));
    GameEventManager::OnPlayerSpawn.Subscribe(Action<>(this, &SpeedGameController::OnPlayerSpawn));
    subscribed_ = true;
    SetSpeed(normalSpeed);
    targetValue = normalSpeed;
    set_enabled(false);
}

void SpeedGameController::OnDestroy() {
    if (!subscribed_) return;
    ::Character::Bot::OnState.UnSubscribe(Action<FMS::IState*, FMS::IState*>(this, &SpeedGameController::OnBotState));
    GameEventManager::OnPlayerSpawn.UnSubscribe(Action<>(this, &SpeedGameController::OnPlayerSpawn));
    subscribed_ = false;
}

void SpeedGameController::OnPlayerSpawn() {
    SetSpeed(normalSpeed);
    targetValue = normalSpeed;
    set_enabled(false);
}

void SpeedGameController::OnBotState(FMS::IState*, FMS::IState* newState) {
    // The flag is true while the last ramp was the one for a pursuit. It lets only the edges
    // through: a change between two non-pursuit states, or from one pursuit state to another,
    // starts no new ramp.
    if (!isFirstChangeStateToPotrul) {
        if (!IsPursuit(newState)) return;
        isFirstChangeStateToPotrul = true;
        CalculateChangeSpeed(highSpeed, inTime);
        set_enabled(true);
    }
    if (!IsPursuit(newState)) {
        isFirstChangeStateToPotrul = false;
        CalculateChangeSpeed(normalSpeed, outTime);
        set_enabled(true);
    }
}

void SpeedGameController::CalculateChangeSpeed(float target, float seconds) {
    targetValue = target;
    targetTime = seconds;
    // A ramp of no time lands at once.
    delta = seconds > 0 ? std::fabs(Speed() - target) / seconds : INFINITY;
}

void SpeedGameController::FixedUpdate() {
    const float speed = Speed();
    // The exact comparison works because the last step assigns targetValue itself instead of
    // adding to the speed; the tick after that finds them equal and switches the behaviour off.
    if (speed == targetValue) {
        set_enabled(false);
        return;
    }
    const float step = delta * Engine::Time::fixedDeltaTime();
    if (std::fabs(targetValue - speed) <= step)
        SetSpeed(targetValue);
    else
        SetSpeed(speed + (targetValue > speed ? step : -step));
}

}  // namespace GameCore
