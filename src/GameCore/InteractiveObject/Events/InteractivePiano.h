#pragma once
// A piano: a tap plays it and, above Easy, lures the bot to it.
#include "GameCore/InteractiveObject/Events/SoundInteraction.h"

namespace GameCore::InteractiveObject {

class InteractivePiano : public SoundInteraction {
public:
    void Action(Engine::GameObject* initiator) override;
};

}  // namespace GameCore::InteractiveObject
