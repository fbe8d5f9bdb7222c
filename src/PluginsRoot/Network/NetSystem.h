#pragma once
// The older kit's request queue component: its two static events; it queues and sends nothing.
#include "GameCore/Events/GameEvent.h"
#include "engine/core/Component.h"

namespace PluginsRoot::Network {

class NetSystem : public Engine::Behaviour {
public:
    // After every successful request.
    static inline GameCore::GameEvent<> onConnectionRestored;
    // When a request has failed its third cycle of tries, and on every later failed cycle.
    static inline GameCore::GameEvent<> OnFailedSendRequest;
};

}  // namespace PluginsRoot::Network
