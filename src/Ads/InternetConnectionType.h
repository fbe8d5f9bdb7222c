/*
 * The two outcomes of the ping check; a zero-initialised value reads as connected.
 */
#pragma once

namespace GameCore::Common {

enum class InternetConnectionType { HasConnect = 0, Disconnect = 1 };

}  // namespace GameCore::Common
