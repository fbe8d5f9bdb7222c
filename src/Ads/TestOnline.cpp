/*
 * Reads the reachability flag of the current web request system, and answers online when there is
 * no system to ask.
 */
#include "Ads/TestOnline.h"

#include "engine/net/WebRequestSystem.h"

namespace GameCore::Common {

bool TestOnline::IsOnline() {
    auto* system = Engine::WebRequestSystem::Current();
    return !system || system->networkStatus().Reachability() != Engine::ReachabilityKind::NotReachable;
}

}  // namespace GameCore::Common
