#pragma once
// The older kit's start-up sequence: its two events; it runs no sequence of its own.
#include "GameCore/Events/GameEvent.h"

namespace PluginsRoot {

class Initializer {
public:
    Initializer() = delete;

    // Raised on every start once the install id is known.
    static inline GameCore::GameEvent<int> OnInstall;
    // Raised once the start-up (install id, token, country) has completed.
    static inline GameCore::GameEvent<> OnComplete;
};

}  // namespace PluginsRoot
