/*
 * Checks how reachability and pings are reported, first with the real status over loopback
 * connections and then with a scripted fake put in its place. A ping hands its answer to a
 * callback, and that callback runs inside the system's Poll and not inside Ping. The tests
 * therefore start a ping, confirm that nothing has been answered yet, and then poll.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "LoopbackServer.h"
#include "engine/net/FakeNetworkStatus.h"
#include "engine/net/WebRequestSystem.h"

using Engine::FakeNetworkStatus;
using Engine::NetworkStatus;
using Engine::ReachabilityKind;
using Engine::WebRequestSystem;

namespace {

// The flag tells a callback that brought no time from one that has not run yet; both leave ms
// empty.
struct PingResult {
    bool answered = false;
    std::optional<int> ms;
};

// The caller's callback fills r during Poll, which is why r is read again on each round. Returns
// false after about 5 s without an answer.
bool PollUntilAnswered(WebRequestSystem& system, const PingResult& r) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!r.answered) {
        if (std::chrono::steady_clock::now() > until) return false;
        system.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST(NetworkStatus, ReachableUnlessSetOtherwise) {
    WebRequestSystem system;
    auto& status = system.networkStatus();
    EXPECT_EQ(status.Reachability(), ReachabilityKind::ReachableViaLocalAreaNetwork);
    // Only the concrete type has the setter, and the cast also proves that the real status is
    // installed by default.
    auto* real = dynamic_cast<NetworkStatus*>(&status);
    ASSERT_NE(real, nullptr);
    real->SetReachability(ReachabilityKind::NotReachable);
    EXPECT_EQ(status.Reachability(), ReachabilityKind::NotReachable);
}

TEST(NetworkStatus, PingsAListeningHostByConnecting) {
    LoopbackServer server;
    WebRequestSystem system;
    PingResult r;
    system.networkStatus().Ping("127.0.0.1:" + std::to_string(server.port()), [&](std::optional<int> ms) {
        r.answered = true;
        r.ms = ms;
    });
    EXPECT_FALSE(r.answered);
    ASSERT_TRUE(PollUntilAnswered(system, r));
    ASSERT_TRUE(r.ms.has_value());
    // A loopback connection can take less than a millisecond, so 0 is a valid time.
    EXPECT_GE(*r.ms, 0);
}

TEST(NetworkStatus, APingThatIsRefusedOrNotReachableAnswersNothing) {
    WebRequestSystem system;
    PingResult refused;
    system.networkStatus().Ping("127.0.0.1:1", [&](std::optional<int> ms) {
        refused.answered = true;
        refused.ms = ms;
    });
    ASSERT_TRUE(PollUntilAnswered(system, refused));
    // A refused connection still calls back, but without a time.
    EXPECT_FALSE(refused.ms.has_value());

    dynamic_cast<NetworkStatus&>(system.networkStatus()).SetReachability(ReachabilityKind::NotReachable);
    PingResult offline;
    system.networkStatus().Ping("127.0.0.1:1", [&](std::optional<int> ms) {
        offline.answered = true;
        offline.ms = ms;
    });
    // Even when the outcome is known at once, the callback waits for Poll, so callers never get it
    // in the middle of Ping. A single Poll is then enough.
    EXPECT_FALSE(offline.answered);
    system.Poll();
    EXPECT_TRUE(offline.answered);
    EXPECT_FALSE(offline.ms.has_value());
}

// The expected outcome for each scripted answer. No reply means a callback without a time; silent
// means no callback at all.
struct FakeCase {
    FakeNetworkStatus::PingAnswer answer;
    bool answered;
    std::optional<int> ms;
};

TEST(FakeNetworkStatus, AnswersAsScriptedInsideTheFramePoll) {
    const FakeCase cases[] = {
        {FakeNetworkStatus::PingAnswer::Reply, true, 42},
        {FakeNetworkStatus::PingAnswer::NoReply, true, std::nullopt},
        {FakeNetworkStatus::PingAnswer::Silent, false, std::nullopt},
    };
    for (auto& c : cases) {
        WebRequestSystem system;
        auto fake = std::make_unique<FakeNetworkStatus>();
        // Taken before the pointer is moved away: the system then owns the object, but the object
        // itself stays put, so the reference remains valid while the system keeps it.
        FakeNetworkStatus& f = *fake;
        f.pingAnswer = c.answer;
        f.pingMilliseconds = 42;
        f.reachability = ReachabilityKind::ReachableViaCarrierDataNetwork;
        system.SetNetworkStatus(std::move(fake));
        EXPECT_EQ(system.networkStatus().Reachability(), ReachabilityKind::ReachableViaCarrierDataNetwork);

        PingResult r;
        system.networkStatus().Ping("game.example", [&](std::optional<int> ms) {
            r.answered = true;
            r.ms = ms;
        });
        EXPECT_FALSE(r.answered);
        EXPECT_EQ(f.pendingPings(), 1u);
        // More than one round, so that a silent ping gets several chances to answer wrongly.
        for (int i = 0; i < 3; ++i) system.Poll();
        EXPECT_EQ(r.answered, c.answered);
        EXPECT_EQ(r.ms, c.ms);
        EXPECT_EQ(f.pingedHosts(), std::vector<std::string>{"game.example"});
        // An answered ping leaves the queue, while a silent one stays pending.
        EXPECT_EQ(f.pendingPings(), c.answered ? 0u : 1u);
    }
}

}  // namespace
