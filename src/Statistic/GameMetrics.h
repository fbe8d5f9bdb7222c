#pragma once
// Product analytics. Until the analytics senders exist nothing is sent or stored.
#include <string>

namespace GameCore::Analytics {

class GameMetrics {
public:
    GameMetrics() = delete;

    // True while the stored "firstSession" (default -1) is 1.
    static bool IsFirstSession();
    static void SendGameStart();
    static void SendGameResult(bool won);
    static void SendGameItem(const std::string& pickupId, const std::string& useId);
};

}  // namespace GameCore::Analytics
