#pragma once
#include "GameCore/InteractiveObject/InteractionAnimSettings.h"

namespace GameCore::InteractiveObject {

// An interactive object that an actor approaches with animations.
class IInteractionAnimated {
public:
    virtual ~IInteractionAnimated() = default;
    virtual InteractionAnimSettings& AnimStngs() = 0;
};

}  // namespace GameCore::InteractiveObject
