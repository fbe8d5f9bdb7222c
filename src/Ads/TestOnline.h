#pragma once
// The platform's reachability flag, without any traffic.
namespace GameCore::Common {

class TestOnline {
public:
    TestOnline() = delete;
    // True unless the platform reports the network as not reachable.
    static bool IsOnline();
};

}  // namespace GameCore::Common
