#pragma once
// Ramps the game speed (GameManager::SpeedMultiplier) up to highSpeed over inTime when the bot
// starts a pursuit and back to normalSpeed over outTime when the pursuit ends; a spawn puts it
// back to normalSpeed at once. Ramps advance on the physics step; each one takes its full time
// from wherever the speed stands.
#include "engine/core/Component.h"

namespace FMS {
class IState;
}

namespace GameCore {

class SpeedGameController : public Engine::Behaviour {
public:
    float inTime = 0.5f;
    float outTime = 2.0f;
    float normalSpeed = 0.7f;
    float highSpeed = 0.8f;
    float targetValue = 0;
    float targetTime = 0;
    float delta = 0;
    bool isFirstChangeStateToPotrul = false;

    // Starts a ramp from the current speed to target taking seconds.
    void CalculateChangeSpeed(float target, float seconds);

    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void OnBotState(FMS::IState* oldState, FMS::IState* newState);
    void OnPlayerSpawn();
    static float Speed();
    static void SetSpeed(float value);
    bool subscribed_ = false;
};

}  // namespace GameCore
