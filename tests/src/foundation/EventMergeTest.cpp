// Waiting for every event of a set.
#include <gtest/gtest.h>

#include "GameCore/Common/EventMergeHelper.h"
#include "GameCore/Events/GameEventManager.h"

using namespace GameCore;
using GameCore::Common::EventMergeHelper;

namespace {

TEST(EventMerge, EndsOnceAtTheRaiseOfTheLastEvent) {
    GameEvent<> a, b;
    int ended = 0;
    EventMergeHelper::CreateEventAwait(Action<>([&] { ++ended; }), {&a, &b});
    a.Invoke();
    // Raising a again must not count in place of b. A merger that only counted raises up to the
    // size of the set would end here.
    a.Invoke();
    EXPECT_EQ(ended, 0);
    b.Invoke();
    EXPECT_EQ(ended, 1);
    b.Invoke();
    a.Invoke();
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(a.GetInvocationList().empty());  // it let go of both events
    EXPECT_TRUE(b.GetInvocationList().empty());
}

TEST(EventMerge, EndActionRunsInsideTheRaiseBeforeItsLaterCallbacks) {
    GameEvent<> a;
    std::string order;
    EventMergeHelper::CreateEventAwait(Action<>([&] { order += "end"; }), {&a});
    // Subscribed after the wait, so it stands behind the merger's callback in a's list. Had the
    // end action been put off until the raise was over, the text would read "+laterend".
    a.Subscribe(Action<>([&] { order += "+later"; }));
    a.Invoke();
    EXPECT_EQ(order, "end+later");
}

TEST(EventMerge, TheSameEventListedTwiceIsSatisfiedByOneRaise) {
    GameEvent<> a;
    int ended = 0;
    // Two entries but one event: a merger waiting for two raises would still show 0 after the
    // first one.
    EventMergeHelper::CreateEventAwait(Action<>([&] { ++ended; }), {&a, &a});
    a.Invoke();
    EXPECT_EQ(ended, 1);
    a.Invoke();
    EXPECT_EQ(ended, 1);
}

TEST(EventMerge, RaisesBeforeTheCallDoNotCount) {
    GameEvent<> a, b;
    // Raised before the wait exists, so a has to be raised again below before the set is complete.
    a.Invoke();
    int ended = 0;
    EventMergeHelper::CreateEventAwait(Action<>([&] { ++ended; }), {&a, &b});
    b.Invoke();
    EXPECT_EQ(ended, 0);
    a.Invoke();
    EXPECT_EQ(ended, 1);
}

TEST(EventMerge, AnEmptySetNeverEnds) {
    int ended = 0;
    EventMergeHelper::CreateEventAwait(Action<>([&] { ++ended; }), {});
    EXPECT_EQ(ended, 0);
}

TEST(EventMerge, AWaitOnEventsThatGoAwayIsDroppedWithThem) {
    int ended = 0;
    {
        GameEvent<> a, b;
        EventMergeHelper::CreateEventAwait(Action<>([&] { ++ended; }), {&a, &b});
        // Half of the set is done, so the merger is still subscribed to b when both events are
        // destroyed at the end of the block.
        a.Invoke();
    }  // b never fires; the merger goes with the events' subscriptions
    EXPECT_EQ(ended, 0);
}

TEST(EventMerge, WaitsOnTheStaticRegistries) {
    int ended = 0;
    EventMergeHelper::CreateEventAwait(Action<>([&] { ++ended; }),
                                       {&GameEventManager::OnPlayerMoveCamera, &GameEventManager::OnActionCamera});
    GameEventManager::OnActionCamera.Invoke();
    GameEventManager::OnPlayerMoveCamera.Invoke();
    EXPECT_EQ(ended, 1);
    // The registry events outlive this test, so a callback left behind would keep a reference to
    // the local ended.
    EXPECT_TRUE(GameEventManager::OnActionCamera.GetInvocationList().empty());
}

TEST(EventMerge, NullEventIsAnArgumentError) {
    GameEvent<> a;
    // a stands before the null in the list. Its empty invocation list afterwards shows that a
    // refused call leaves no half-made wait on the valid events.
    EXPECT_THROW(EventMergeHelper::CreateEventAwait(Action<>([] {}), {&a, nullptr}), std::invalid_argument);
    EXPECT_TRUE(a.GetInvocationList().empty());
}

}  // namespace
