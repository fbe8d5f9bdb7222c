#pragma once
// The bot's footsteps, played on its animation's step events: louder and farther on the
// player's floor, softer and closer from another floor, and silent while the class-wide switch
// is off (sneaking) or the bot stands outside the house.
#include <string>

#include "GameCore/Events/GameEvent.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore {

class CharacterSteps : public Engine::Behaviour {
public:
    static constexpr float kOtherFloorHeight = 2.0f;  // metres between the player and the bot
    static constexpr float kNearDistance = 12.0f;
    static constexpr float kFarDistance = 6.0f;
    static constexpr float kOtherFloorVolume = 0.4f;
    static constexpr float kSameInterval = 0.1f;

    std::string stepsAudioTag;  // sound id
    Engine::Ref<Engine::AudioSource> audioSource;

    static inline bool BotStepsSound = true;
    static inline GameEvent<> OnBotFootStep;

    void PlayFootStep();

    void OnEnable() override;
    void OnDisable() override;
    void Fields(Engine::FieldVisitor& f) override;

private:
    bool subscribed_ = false;
};

}  // namespace GameCore
