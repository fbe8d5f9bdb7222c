/*
 * Checks a queue that holds callbacks, each posted under an owner, until Deliver runs them. The
 * address passed as owner serves as the key by which Cancel finds callbacks, so the tests use
 * plain ints for it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/services/CallbackQueue.h"
#include "engine/services/FakeSocialNetwork.h"

using Engine::CallbackQueue;

namespace {

TEST(CallbackQueue, RunsCallbacksOnDeliverInOrderAndLaterPostsWaitAFrame) {
    CallbackQueue q;
    std::vector<std::string> log;
    int owner = 0;
    q.Post(&owner, [&] {
        log.push_back("a");
        // Posted while a delivery is running, so it is left for the next Deliver; a callback that
        // keeps posting itself cannot hold up one delivery forever.
        q.Post(&owner, [&] { log.push_back("posted inside"); });
    });
    q.Post(&owner, [&] { log.push_back("b"); });
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(q.Pending(), 2u);
    q.Deliver();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(q.Pending(), 1u);
    q.Deliver();
    EXPECT_EQ(log.back(), "posted inside");
    EXPECT_EQ(q.Pending(), 0u);
}

TEST(CallbackQueue, CancelDropsAnOwnersCallbacksAlsoDuringDelivery) {
    CallbackQueue q;
    int a = 0, b = 0;
    std::vector<std::string> log;
    q.Post(&a, [&] {
        log.push_back("a1");
        // b1 is already part of the running delivery, so Cancel has to reach that batch as well as
        // newly posted callbacks.
        q.Cancel(&b);
    });
    q.Post(&b, [&] { log.push_back("b1"); });
    q.Post(&a, [&] { log.push_back("a2"); });
    q.Deliver();
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2"}));
}

TEST(CallbackQueue, AThrowingCallbackLeavesTheRestForTheNextDelivery) {
    CallbackQueue q;
    int owner = 0;
    std::vector<std::string> log;
    q.Post(&owner, [] { throw std::runtime_error("game code failed"); });
    q.Post(&owner, [&] { log.push_back("second"); });
    EXPECT_THROW(q.Deliver(), std::runtime_error);
    EXPECT_TRUE(log.empty());
    // The callback that threw is gone and is not retried; the one behind it remains.
    EXPECT_EQ(q.Pending(), 1u);
    q.Deliver();
    EXPECT_EQ(log, (std::vector<std::string>{"second"}));
}

TEST(CallbackQueue, AFakeThatEndsTakesItsUndeliveredCallbacksWithIt) {
    auto q = std::make_shared<CallbackQueue>();
    bool called = false;
    {
        Engine::FakeSocialNetwork social(q);
        social.Init([&] { called = true; });
        // Init has queued its answer. Leaving the scope destroys the fake, and the queue, kept
        // alive by q, must then run nothing of it.
        EXPECT_EQ(q->Pending(), 1u);
    }
    q->Deliver();
    EXPECT_FALSE(called);
}

}  // namespace
