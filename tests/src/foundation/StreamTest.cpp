// Streams, reactors and pooled subscription handles.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Tidepool/ConnectionCollector.h"
#include "Tidepool/EmptyStream.h"
#include "Tidepool/Stream.h"

using namespace Tidepool;

namespace {

using Log = std::vector<std::string>;

// The callback holds log by reference, so the log has to outlive any send that can still reach it,
// while name is copied into the closure. A reaction named "a" that gets 1 logs "a1".
Callback<int> Record(Log& log, std::string name) {
    return Callback<int>([&log, name](int v) { log.push_back(name + std::to_string(v)); });
}

TEST(Stream, SendWithoutReactionsDoesNothing) {
    Stream<int> s;
    s.Send(1);  // nothing to call
    Log log;
    auto h = s.Listen(Record(log, "a"));
    h.Dispose();
    // The stream is empty again by removal here, where the first send found it empty from the
    // start; both have to be harmless.
    s.Send(2);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(s.observer()->Count(), 0u);
}

struct OrderCase {
    const char* name;
    std::vector<Priority> subscribed;  // in subscription order; reaction i logs "i"
    // For "3120" the subscriptions are Post, Normal, Normal, Pre: index 3 goes first as Pre, 1 and
    // 2 keep their subscription order, and 0 comes last as Post.
    std::string expected;
};

class StreamOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(StreamOrder, ByPriorityThenSubscription) {
    Stream<int> s;
    std::string calls;
    // The returned handles are dropped and the reactions are still expected to run, so letting a
    // handle go out of scope does not end its subscription.
    for (size_t i = 0; i < GetParam().subscribed.size(); ++i)
        s.Listen(Callback<int>([&calls, i](int) { calls += std::to_string(i); }), GetParam().subscribed[i]);
    s.Send(0);
    EXPECT_EQ(calls, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StreamOrder,
    ::testing::Values(OrderCase{"PostNormalNormalPre", {Priority::Post, Priority::Normal, Priority::Normal, Priority::Pre}, "3120"},
                      OrderCase{"SingleReaction", {Priority::Post}, "0"},
                      OrderCase{"PreLast", {Priority::Normal, Priority::Normal, Priority::Pre}, "201"},
                      OrderCase{"PostFirst", {Priority::Post, Priority::Normal, Priority::Normal}, "120"},
                      OrderCase{"Interleaved", {Priority::Normal, Priority::Pre, Priority::Normal, Priority::Pre, Priority::Post},
                                "13024"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Stream, SubscribedDuringSingleModeCallJoinsFromTheNextSend) {
    Stream<int> s;
    Log log;
    // Declared ahead of the lambda, which both tests and assigns it by reference.
    Disposable second;
    s.Listen(Callback<int>([&](int v) {
        log.push_back("first" + std::to_string(v));
        // The handle doubles as the guard: it is empty until the first call fills it, so Send(2)
        // does not subscribe "second" again.
        if (second.IsEmpty()) second = s.Listen(Record(log, "second"));
    }));
    s.Send(1);
    // The reactor has already changed to multi mode when Send(1) returns, yet the new reaction
    // must not have been called with 1.
    EXPECT_TRUE(s.observer()->IsMultiMode());
    EXPECT_EQ(log, (Log{"first1"}));
    s.Send(2);
    EXPECT_EQ(log, (Log{"first1", "first2", "second2"}));
}

TEST(Stream, LaterReactionDisposedDuringPassIsCalledThenAndNeverAgain) {
    Stream<int> s;
    Log log;
    Disposable later;
    s.Listen(Callback<int>([&](int v) {
        log.push_back("a" + std::to_string(v));
        // During Send(1) this removes b before its turn, but the running pass still calls it,
        // hence "b1". In Send(2) the handle has already ended and b is gone, so "a2" stands alone.
        later.Dispose();
    }));
    later = s.Listen(Record(log, "b"));
    s.Send(1);
    s.Send(2);
    EXPECT_EQ(log, (Log{"a1", "b1", "a2"}));
}

class SelfDispose : public ::testing::TestWithParam<bool> {};

TEST_P(SelfDispose, FinishesItsCallAndIsNotCalledAgain) {
    const bool multi = GetParam();
    Stream<int> s;
    Log log;
    // The extra subscription puts the reactor in multi mode; without it the same body runs in
    // single mode, where the lone reaction removes itself during its own call.
    if (multi) s.Listen(Record(log, "other"));
    // Has to exist before Listen, because the lambda refers to it while Listen returns the handle
    // only afterwards.
    Disposable self;
    self = s.Listen(Callback<int>([&](int v) {
        // Disposing comes before the log entry on purpose: the closure and its captures must stay
        // alive until the call returns, or "self1" could not be written.
        self.Dispose();
        log.push_back("self" + std::to_string(v));
    }));
    s.Send(1);
    s.Send(2);
    Log expected = multi ? Log{"other1", "self1", "other2"} : Log{"self1"};
    EXPECT_EQ(log, expected);
}

INSTANTIATE_TEST_SUITE_P(Modes, SelfDispose, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? std::string("Multi") : std::string("Single"); });

TEST(Stream, DisposingTheSameCallbackTwiceRemovesTheFirstEntryOnly) {
    Stream<int> s;
    Log log;
    auto x = Record(log, "x");
    s.Listen(x);
    s.Listen(Record(log, "y"));
    // Removal looks for an equal callback, not for the entry this handle came from. With entries
    // x, y, x the first x goes, which leaves "y1", "x1"; removing the last one would give "x1",
    // "y1".
    auto secondX = s.Listen(x);
    secondX.Dispose();  // removes the first equal entry: y, x remain
    s.Send(1);
    EXPECT_EQ(log, (Log{"y1", "x1"}));
}

TEST(Stream, DisposeTwiceDoesNothingTheSecondTime) {
    Stream<int> s;
    Log log;
    auto x = Record(log, "x");
    auto h1 = s.Listen(x);
    // This equal subscription must survive. If the copy's Dispose searched again for an equal
    // callback, it would take this one and the log would stay empty.
    s.Listen(x);
    Disposable copy = h1;
    h1.Dispose();
    copy.Dispose();  // the same subscription: already ended
    s.Send(1);
    EXPECT_EQ(log, (Log{"x1"}));
}

TEST(Stream, StaleHandleDoesNotEndTheSubscriptionThatReusedItsRecord) {
    Stream<int> first, second;
    Log log;
    auto h = first.Listen(Record(log, "first"));
    Disposable stale = h;  // a copy kept by mistake
    h.Dispose();
    // The pool hands the same record to the next subscription of int.
    auto other = second.Listen(Record(log, "second"));
    // The stale copy refers to a record that now serves another stream's subscription, so the
    // handle has to tell the earlier use from the present one. Otherwise this call would end
    // "second" and "second1" would be missing.
    stale.Dispose();
    second.Send(1);
    EXPECT_EQ(log, (Log{"second1"}));
    // The rightful handle must still work after the stale one was ignored: Send(2) adds nothing.
    other.Dispose();
    second.Send(2);
    EXPECT_EQ(log, (Log{"second1"}));
}

TEST(Stream, PoolReusesFreedHandleRecords) {
    auto& pool = Reactor<double>::Pool();
    Stream<double> s;
    auto h = s.Listen(Callback<double>([](double) {}));
    // Measured after Listen, which may itself take a record from the pool. The pool is reached
    // through the type and not through this stream, so the checks compare with this size and not
    // with a fixed number.
    size_t before = pool.size();
    h.Dispose();
    EXPECT_EQ(pool.size(), before + 1);
    auto again = s.Listen(Callback<double>([](double) {}));
    EXPECT_EQ(pool.size(), before);
    again.Dispose();
}

TEST(Stream, ThrowingReactionLeavesTheReactorUsable) {
    Stream<int> s;
    Log log;
    bool fail = true;
    s.Listen(Callback<int>([&](int v) {
        log.push_back("a" + std::to_string(v));
        if (fail) throw std::runtime_error("boom");
    }));
    auto b = s.Listen(Record(log, "b"));
    EXPECT_THROW(s.Send(1), std::runtime_error);  // the failure reaches the sender; b not called
    // If the exception left the pass marked as running, later changes would be treated as made
    // during a pass: b's removal and c's joining would be put off, and Send(2) would not log just
    // "a2" and "c2".
    EXPECT_FALSE(s.observer()->IsPassRunning());
    fail = false;
    b.Dispose();  // must take effect at once, not wait for another pass
    auto c = s.Listen(Record(log, "c"));
    s.Send(2);
    EXPECT_EQ(log, (Log{"a1", "a2", "c2"}));
}

TEST(Stream, ExceptionFromANestedPassRestoresBothPasses) {
    Stream<int> s;
    Log log;
    s.Listen(Callback<int>([&](int v) {
        log.push_back("a" + std::to_string(v));
        // Send(1) logs "a1" and starts the nested pass, which logs "a2" and throws. The exception
        // leaves both passes before either one gets to b.
        if (v == 1) s.Send(2);
        if (v == 2) throw std::runtime_error("nested");
    }));
    auto b = s.Listen(Record(log, "b"));
    EXPECT_THROW(s.Send(1), std::runtime_error);
    // Works at once only if both levels were unwound; with the outer one still counted as running,
    // this removal would be held back.
    b.Dispose();
    s.Send(3);
    EXPECT_EQ(log, (Log{"a1", "a2", "a3"}));
}

// A send from inside a reaction runs a complete nested pass; the outer pass then goes on with
// every listener that is still subscribed, and no pass calls a listener after the pass in which
// it was removed.
struct NestedCase {
    const char* name;
    // Each listener: 'W' sends 2 when it gets 1, 'O' disposes itself, 'D' sends 2 then disposes
    // itself, 'E' disposes itself then sends 2, 'S' only records.
    std::string listeners;
    std::vector<std::string> expected;
};

class NestedSend : public ::testing::TestWithParam<NestedCase> {};

TEST_P(NestedSend, OuterPassReachesEveryRemainingListener) {
    Stream<int> s;
    std::vector<std::string> log;
    // Sized before the loop because the lambdas reach their own handle by index, through a
    // reference to this vector.
    std::vector<Disposable> handles(GetParam().listeners.size());
    for (size_t i = 0; i < GetParam().listeners.size(); ++i) {
        char kind = GetParam().listeners[i];
        std::string name(1, kind);
        handles[i] = s.Listen(Callback<int>([&, kind, name, i](int v) {
            log.push_back(name + std::to_string(v));
            // O leaves on whichever value reaches it first. In "OWS" that is 1; in "WOS" the
            // nested send gets there first with 2, so "O2" is logged and the outer pass then skips
            // it.
            if (kind == 'O') handles[i].Dispose();
            if (kind == 'E' && v == 1) handles[i].Dispose();
            // The test for 1 ends the recursion: without it the nested 2 would send 2 again
            // without end.
            if ((kind == 'W' || kind == 'D' || kind == 'E') && v == 1) s.Send(2);
            // D is still subscribed during its nested send and logs "D2", while E has already left
            // by then. "SDS" gives S1 D1 S2 D2 S2 S1, and "SES" gives S1 E1 S2 S2 S1.
            if (kind == 'D' && v == 1) handles[i].Dispose();
        }));
    }
    s.Send(1);
    EXPECT_EQ(log, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NestedSend,
    ::testing::Values(NestedCase{"OneShotBeforeWriter", "OWS", {"O1", "W1", "W2", "S2", "S1"}},
                      NestedCase{"OneShotAfterWriter", "WOS", {"W1", "W2", "O2", "S2", "S1"}},
                      NestedCase{"WriterDisposesAfterSend", "SDS", {"S1", "D1", "S2", "D2", "S2", "S1"}},
                      NestedCase{"WriterDisposesBeforeSend", "SES", {"S1", "E1", "S2", "S2", "S1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Stream, ReactionAddedDuringNestedPassJoinsAfterTheOutermostPass) {
    Stream<int> s;
    Log log;
    bool added = false;
    s.Listen(Callback<int>([&](int v) {
        log.push_back("w" + std::to_string(v));
        if (v == 1) s.Send(2);
    }));
    s.Listen(Callback<int>([&](int v) {
        log.push_back("a" + std::to_string(v));
        if (!added) {
            added = true;
            // This first runs in the nested pass, since w sends 2 before a gets 1. The new
            // reaction must not join when that inner pass ends, or the outer pass could still log
            // "n1" after "a1".
            s.Listen(Record(log, "n"));
        }
    }));
    s.Send(1);
    EXPECT_EQ(log, (Log{"w1", "w2", "a2", "a1"}));
    log.clear();
    s.Send(3);
    EXPECT_EQ(log, (Log{"w3", "a3", "n3"}));
}

TEST(Stream, DisposedStreamKeepsItsHandlesDisposable) {
    auto s = std::make_unique<Stream<int>>();
    Log log;
    auto h = s->Listen(Record(log, "a"));
    s->Dispose();
    s->Send(1);
    EXPECT_TRUE(log.empty());
    s.reset();
    h.Dispose();  // the reactor is gone: nothing to remove, nothing touched
    EXPECT_TRUE(h.IsEmpty());
}

TEST(Stream, ReactionThatDisposesItsStreamLetsThePassFinish) {
    Stream<int> s;
    Log log;
    s.Listen(Callback<int>([&](int v) {
        log.push_back("a" + std::to_string(v));
        // The stream is disposed midway through Send(1), but b still has its turn in that pass.
        // Send(2) then finds no reactions.
        s.Dispose();
    }));
    s.Listen(Record(log, "b"));
    s.Send(1);
    s.Send(2);
    EXPECT_EQ(log, (Log{"a1", "b1"}));
}

TEST(EmptyStream, ListenWithoutValue) {
    EmptyStream s;
    int calls = 0;
    auto h = s.Listen(Callback<>([&] { ++calls; }));
    s.Send();
    s.Send();
    h.Dispose();
    s.Send();
    EXPECT_EQ(calls, 2);
}

TEST(ConnectionCollector, DisposesAllAndStaysUsable) {
    Stream<int> s;
    Log log;
    ConnectionCollector c;
    c.Add(s.Listen(Record(log, "a")));
    c.Add(s.Listen(Record(log, "b")));
    c.Dispose();
    EXPECT_EQ(c.Count(), 0);
    // Clearing the collector ended the first two subscriptions but not the collector itself: a
    // handle added afterwards stays live, so the send logs "c1" alone.
    c.Add(s.Listen(Record(log, "c")));
    s.Send(1);
    EXPECT_EQ(log, (Log{"c1"}));
}

}  // namespace
