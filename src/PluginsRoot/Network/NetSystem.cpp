/*
 * Registers NetSystem with the engine's type registry by name, with Engine.Behaviour as its base.
 */
#include "PluginsRoot/Network/NetSystem.h"

#include "engine/core/TypeRegistry.h"

namespace PluginsRoot::Network {

ENGINE_REGISTER(NetSystem, "PluginsRoot.Network.NetSystem").Base("Engine.Behaviour");

}  // namespace PluginsRoot::Network
