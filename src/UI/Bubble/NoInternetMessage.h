#pragma once
// The toast service's static events, which any subsystem may raise; a raise with no listener
// does nothing.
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
