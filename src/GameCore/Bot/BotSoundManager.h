#pragma once
// The bot's voice: a line on entering a state and lines at random pauses while it stays there,
// chosen per state kind by the authored configuration; the ring's and the leaving's lines, the
// door's line and the cut-off when a catch begins.
#include <memory>
#include <string>

#include "GameCore/Bot/Sound/BotStateSoundConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace FMS {
class IState;
}

namespace Character {

class Bot;

class BotSoundManager : public Engine::Behaviour {
public:
    static constexpr float kInterruptFade = 0.15f;
    static constexpr float kRingDelay = 0.6f;
    static constexpr float kSameInterval = 0.15f;
    static constexpr float kOtherFloorHeight = 2.0f;  // metres between the player and the bot
    static constexpr float kOtherFloorVolume = 0.5f;

    std::shared_ptr<FSM::BotStateSoundConfig> config;
    float minSoundDistance = 0;  // not read
    float maxSoundDistance = 0;  // not read
    float currentBotDistance = 0;
    float currentBotY = 0;  // not read
    // The entry of the state kind entered last; none while the bot is silent.
    const FSM::BotStateSoundSettings* currentSetting = nullptr;
    Engine::RoutineHandle routine;  // not read
    std::string lastSoundId;

    // Stops the line played last with a short fade and plays the cut-off.
    void DisableLastSound();
    // Nothing for an empty id or a swimming player; the distance flag is not used.
    void PlaySound(const std::string& soundId, bool distanceVolume, float delay);
    // The entry lists the kind among those that leave its lines running.
    static bool CheckIgnoreStates(const FSM::BotStateSoundSettings* settings, FMS::StateEnum kind);

    void OnBotChangeState(FMS::IState* oldState, FMS::IState* newState);
    void OnUseRing();
    void OnBotExitHome();
    void OnBotCloseDoor();
    void BotDistanceUpdated(float distance);

    // A roll in [0, 100).
    static float Roll();

    void OnEnable() override;
    void OnDisable() override;
    void Fields(Engine::FieldVisitor& f) override;

private:
    // Holds the configuration the entry belongs to while it runs.
    static Engine::Routine InState(std::weak_ptr<int> self, BotSoundManager* manager,
                                   std::shared_ptr<FSM::BotStateSoundConfig> owner,
                                   const FSM::BotStateSoundSettings* settings);
    Bot* FindBot();
    bool subscribed_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Character
