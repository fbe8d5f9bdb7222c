/*
 * Moves the handles out before disposing them, so reentrant Adds survive.
 */
#include "Tidepool/ConnectionCollector.h"

namespace Tidepool {

void ConnectionCollector::Dispose() {
    auto connections = std::move(connections_);
    connections_.clear();
    for (auto& c : connections) c.Dispose();
}

}  // namespace Tidepool
