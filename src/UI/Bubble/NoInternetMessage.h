#pragma once
// The toast service's static events. What exists now: the events, which anyone may raise; a
// raise with no listener does nothing. The toast component comes with the overlays.
#include <string>

#include "GameCore/Events/GameEvent.h"

namespace GameCore::Common {

class NoInternetMessage {
public:
    static inline GameEvent<> OnNoInternet;
    static inline GameEvent<std::string> ShowMessage;
    static inline GameEvent<> ForceDisable;
};

}  // namespace GameCore::Common
