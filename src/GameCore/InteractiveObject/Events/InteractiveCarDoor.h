#pragma once
// A locked car door: a tap only plays its locked sound.
#include "GameCore/InteractiveObject/Events/SoundInteraction.h"

namespace GameCore::InteractiveObject {

class InteractiveCarDoor : public SoundInteraction {
public:
    void Action(Engine::GameObject* initiator) override;
};

}  // namespace GameCore::InteractiveObject
