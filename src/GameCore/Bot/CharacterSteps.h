#pragma once
// The bot's footsteps: the class-wide switch that silences them (sneaking, out of the house)
// and the step event.
#include <string>

#include "GameCore/Events/GameEvent.h"
#include "engine/core/Component.h"

namespace GameCore {

class CharacterSteps : public Engine::Behaviour {
public:
    std::string stepsAudioTag;  // sound id

    static inline bool BotStepsSound = true;
    static inline GameEvent<> OnBotFootStep;

    void Fields(Engine::FieldVisitor& f) override;
};

}  // namespace GameCore
