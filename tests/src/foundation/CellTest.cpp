// Reactive cells: equality, order of notification, nested writes, dispose, derived cells.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Tidepool/AnonymousCell.h"
#include "Tidepool/Cell.h"
#include "Tidepool/Comparers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using namespace Tidepool;

namespace {

using Log = std::vector<std::string>;

// A new Cell<bool> holds false, so writing false is an equal write from the very first frame. The
// check comes before either kind of notification, which lets callers write every frame without
// cost to listeners.
TEST(Cell, EqualWriteSendsNothingNeitherDirtyNorListeners) {
    Cell<bool> c;
    int dirty = 0, updates = 0;
    c.Dirty()->Listen(Callback<>([&] { ++dirty; }));
    c.ListenUpdates(Callback<bool>([&](bool) { ++updates; }));
    for (int frame = 0; frame < 3; ++frame) c.set_value(false);  // written every frame, unchanged
    EXPECT_EQ(dirty, 0);
    EXPECT_EQ(updates, 0);
    c.set_value(true);
    EXPECT_EQ(dirty, 1);
    EXPECT_EQ(updates, 1);
}

// One case: from is stored first, then to is written over it, and notifies says whether listeners
// should hear the second write.
struct FloatWrite {
    const char* name;
    float from, to;
    bool notifies;
};

class FloatCellEquality : public ::testing::TestWithParam<FloatWrite> {};

TEST_P(FloatCellEquality, ExactIeeeEquality) {
    Cell<float> c;
    // Written before the listener is attached, so only the second write can be counted.
    c.set_value(GetParam().from);
    int calls = 0;
    c.ListenUpdates(Callback<float>([&](float) { ++calls; }));
    c.set_value(GetParam().to);
    EXPECT_EQ(calls, GetParam().notifies ? 1 : 0);
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();
// The cases follow the float == operator. NaN is unequal even to itself, so writing it again
// always notifies; 0 and -0 are equal, so that write is dropped. 0.1 and 0.1000001 are different
// floats, and no tolerance hides the change.
INSTANTIATE_TEST_SUITE_P(Cases, FloatCellEquality,
                         ::testing::Values(FloatWrite{"NaNOverNaN", kNaN, kNaN, true},
                                           FloatWrite{"MinusZeroOverZero", 0.0f, -0.0f, false},
                                           FloatWrite{"TinyDifference", 0.1f, 0.1000001f, true},
                                           FloatWrite{"Same", 0.27f, 0.27f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Cell, BindCallsAtOnceThenPerChangeListenUpdatesOnlyPerChange) {
    Cell<bool> c;
    std::vector<bool> bound, listened;
    c.Bind(Callback<bool>([&](bool v) { bound.push_back(v); }));
    c.ListenUpdates(Callback<bool>([&](bool v) { listened.push_back(v); }));
    c.set_value(true);
    c.set_value(true);
    c.set_value(false);
    // Bind reports the current false at once, then both changes. The repeated true is dropped for
    // both listeners, and ListenUpdates lacks only the initial call.
    EXPECT_EQ(bound, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(listened, (std::vector<bool>{true, false}));
}

// The write happens inside Bind, during the callback's first call. The earlier listener hears 5,
// but the binding callback is not called again, so its last value stays 0 while the cell holds 5.
// Code that writes from its own Bind must allow for this.
TEST(Cell, BindThatWritesDuringItsFirstCallIsNotToldButEarlierListenersAre) {
    Cell<int> c;
    Log log;
    c.ListenUpdates(Callback<int>([&](int v) { log.push_back("early" + std::to_string(v)); }));
    c.Bind(Callback<int>([&](int v) {
        log.push_back("bind" + std::to_string(v));
        if (v == 0) c.set_value(5);
    }));
    EXPECT_EQ(log, (Log{"bind0", "early5"}));
}

// Dirty is raised before the new value is stored. Its listeners can mark things as out of date,
// but reading the cell there still gives the previous value.
TEST(Cell, DirtyListenersReadTheOldValue) {
    Cell<int> c;
    c.set_value(1);
    int seen = -1;
    c.Dirty()->Listen(Callback<>([&] { seen = c.value(); }));
    c.set_value(2);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(c.value(), 2);
}

// The digits in expected are positions in subscribed, written in the order the listeners are
// called.
struct PriorityCase {
    const char* name;
    std::vector<Priority> subscribed;
    std::string expected;
};

class CellPriority : public ::testing::TestWithParam<PriorityCase> {};

TEST_P(CellPriority, ListenersRunByPriorityThenSubscription) {
    Cell<int> c;
    std::string calls;
    for (size_t i = 0; i < GetParam().subscribed.size(); ++i)
        c.ListenUpdates(Callback<int>([&calls, i](int) { calls += std::to_string(i); }), GetParam().subscribed[i]);
    c.set_value(1);
    EXPECT_EQ(calls, GetParam().expected);
}

// Pre runs before Normal and Post after it, whatever the order of subscription; equal priorities
// keep that order. In "201" the third subscriber is Pre and goes first, and in "120" the first is
// Post and goes last.
INSTANTIATE_TEST_SUITE_P(Cases, CellPriority,
                         ::testing::Values(PriorityCase{"TwoNormal", {Priority::Normal, Priority::Normal}, "01"},
                                           PriorityCase{"PreSubscribedLast", {Priority::Normal, Priority::Normal, Priority::Pre}, "201"},
                                           PriorityCase{"PostSubscribedFirst", {Priority::Post, Priority::Normal, Priority::Normal}, "120"}),
                         [](const auto& info) { return std::string(info.param.name); });

// B's nested write notifies A, B and C with 2 before the outer write gets to C, so C hears 2 and
// then 1. The last argument a listener receives may therefore be older than the cell's value. The
// v == 1 check keeps B from writing again on its own notification.
TEST(Cell, NestedWriteRunsCompletelyBeforeTheRemainingListeners) {
    Cell<int> c;
    Log log;
    c.ListenUpdates(Callback<int>([&](int v) { log.push_back("A" + std::to_string(v)); }));
    c.ListenUpdates(Callback<int>([&](int v) {
        log.push_back("B" + std::to_string(v));
        if (v == 1) c.set_value(2);
    }));
    c.ListenUpdates(Callback<int>([&](int v) { log.push_back("C" + std::to_string(v)); }));
    c.set_value(1);
    EXPECT_EQ(log, (Log{"A1", "B1", "A2", "B2", "C2", "C1"}));
    EXPECT_EQ(c.value(), 2);
}

// Disposing again is harmless. Afterwards the value reads as the type's default, not the last one
// written, and Dirty() returns null, so it has to be checked before use on a cell that may be
// disposed.
TEST(Cell, DisposeTwiceAndReadAfterDispose) {
    Cell<int> c;
    c.set_value(7);
    c.Dispose();
    c.Dispose();
    EXPECT_TRUE(c.Disposed());
    EXPECT_EQ(c.value(), 0);
    EXPECT_EQ(c.Dirty(), nullptr);
}

TEST(Cell, WriteAfterDisposeIsIgnored) {
    Cell<int> c;
    int calls = 0;
    auto h = c.ListenUpdates(Callback<int>([&](int) { ++calls; }));
    c.Dispose();
    c.set_value(3);  // shared containers keep writing every frame
    EXPECT_EQ(c.value(), 0);
    EXPECT_EQ(calls, 0);
    h.Dispose();  // handles given out before stay valid
}

// Disposal in the middle of a notification does not cut it short: b still receives 1. The
// following write of 2 is ignored and reaches nobody.
TEST(Cell, ListenerThatDisposesTheCellLetsTheOthersHearThisWrite) {
    Cell<int> c;
    Log log;
    c.ListenUpdates(Callback<int>([&](int v) {
        log.push_back("a" + std::to_string(v));
        c.Dispose();
    }));
    c.ListenUpdates(Callback<int>([&](int v) { log.push_back("b" + std::to_string(v)); }));
    c.set_value(1);
    c.set_value(2);
    EXPECT_EQ(log, (Log{"a1", "b1"}));
}

// The one call gets false, the default, and not the true stored before disposal. Nothing is
// subscribed, which is why the returned handle is empty and the later write goes unheard.
TEST(Cell, BindOnDisposedCellCallsOnceWithTheDefault) {
    Cell<bool> c;
    c.set_value(true);
    c.Dispose();
    std::vector<bool> seen;
    auto h = c.Bind(Callback<bool>([&](bool v) { seen.push_back(v); }));
    c.set_value(true);
    EXPECT_EQ(seen, (std::vector<bool>{false}));
    EXPECT_TRUE(h.IsEmpty());
}

// An engine component whose member function serves as a callback, so the listener is tied to an
// object the engine can destroy.
class Receiver : public Engine::Behaviour {
public:
    void OnValue(bool v) { values.push_back(v); }
    std::vector<bool> values;
};

TEST(Cell, ListenerWhoseEngineReceiverIsDestroyedIsSkipped) {
    Engine::Runtime rt;
    auto* go = Engine::GameObject::Create("receiver");
    auto* r = go->AddComponent<Receiver>();
    Cell<bool> c;
    bool afterCalled = false;
    // Built from the object and a member function, which gives the callback a receiver to check.
    // The lambda below has no such receiver and is not affected by the destruction.
    c.ListenUpdates(Callback<bool>(r, &Receiver::OnValue));
    c.ListenUpdates(Callback<bool>([&](bool) { afterCalled = true; }));
    c.set_value(true);
    ASSERT_EQ(r->values, (std::vector<bool>{true}));
    Engine::Object::DestroyImmediate(go);  // the receiver's memory is gone
    c.set_value(false);                    // must not touch it
    EXPECT_TRUE(afterCalled);
}

// A value type for which no comparer is registered, and none must be, or the next test loses its
// subject.
struct Point {
    int x = 0;
};

// Without a comparer the cell cannot tell whether a write changes anything, so it throws before
// storing: x stays 0. Creating and reading such a cell works; the error appears only at the write,
// and its message and Type field name the type.
TEST(Cell, ValueTypeWithoutComparerFailsAtFirstWriteAndStoresNothing) {
    Cell<Point> c;
    EXPECT_THROW(c.set_value(Point{1}), Comparers::NoComparerException);
    EXPECT_EQ(c.value().x, 0);
    try {
        c.set_value(Point{1});
    } catch (const Comparers::NoComparerException& e) {
        EXPECT_NE(std::string(e.what()).find(". Type: "), std::string::npos);
        EXPECT_EQ(e.Type, std::type_index(typeid(Point)));
    }
}

struct Tag {
    int id = 0;
};
// Compares by id alone, and the hash uses the same field, so equal tags also have equal hashes.
class TagComp : public IEqualityComparer<Tag> {
public:
    bool Equals(const Tag& a, const Tag& b) const override { return a.id == b.id; }
    int GetHashCode(const Tag& t) const override { return t.id; }
};

// Registration is per type and not per cell. Tag{0} equals the default and is dropped, the first
// Tag{1} notifies, and the second is dropped, which makes one call. Had Never replaced TagComp,
// all three writes would have notified.
TEST(Cell, RegisteredComparerDecidesAndTheFirstRegistrationWins) {
    Comparers::RegisterComparer<Tag>(std::make_shared<TagComp>());
    class Never : public IEqualityComparer<Tag> {
    public:
        bool Equals(const Tag&, const Tag&) const override { return false; }
        int GetHashCode(const Tag&) const override { return 0; }
    };
    Comparers::RegisterComparer<Tag>(std::make_shared<Never>());  // ignored
    Cell<Tag> c;
    int calls = 0;
    c.ListenUpdates(Callback<Tag>([&](Tag) { ++calls; }));
    c.set_value(Tag{0});
    c.set_value(Tag{1});
    c.set_value(Tag{1});
    EXPECT_EQ(calls, 1);
}

// A shared_ptr cell compares the pointers and not what they point to. Null to a notifies, a to a
// does not, and a to b does although both strings read "same". Changing the object in place and
// writing the same pointer again therefore tells nobody.
TEST(Cell, ReferenceCellsCompareByIdentity) {
    auto a = std::make_shared<std::string>("same");
    auto b = std::make_shared<std::string>("same");
    Cell<std::shared_ptr<std::string>> c;
    int calls = 0;
    c.ListenUpdates(Callback<std::shared_ptr<std::string>>([&](std::shared_ptr<std::string>) { ++calls; }));
    c.set_value(a);
    c.set_value(a);
    c.set_value(b);  // equal contents, another object
    EXPECT_EQ(calls, 2);
}

// Parent writes only mark the derived cell stale. The three writes run nothing, the first read
// computes 3 + 2 = 5, and the second read returns the stored result. After b becomes 4 the next
// read computes 3 + 4 = 7.
TEST(AnonymousCell, CurrentRunsOnceAtTheFirstReadAfterAnyNumberOfParentWrites) {
    Cell<int> a, b;
    int runs = 0;
    auto d = AnonymousCell<int>::Create({&a, &b});
    d->current = [&] {
        ++runs;
        return a.value() + b.value();
    };
    a.set_value(1);
    b.set_value(2);
    a.set_value(3);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(d->value(), 5);
    EXPECT_EQ(d->value(), 5);
    EXPECT_EQ(runs, 1);
    b.set_value(4);
    EXPECT_TRUE(d->IsStale());
    EXPECT_EQ(d->value(), 7);
    EXPECT_EQ(runs, 2);
}

// With no parent there is nothing to mark the cell stale, so a result is never kept: each read
// calls current again, and any side effect in it repeats.
TEST(AnonymousCell, WithoutParentsEveryReadRunsCurrent) {
    int runs = 0;
    auto d = AnonymousCell<int>::Create();
    d->current = [&] { return ++runs; };
    EXPECT_EQ(d->value(), 1);
    EXPECT_EQ(d->value(), 2);
}

// Plain cells are on layer 0. The deepest parent decides, not the number of parents: top has
// parents on layers 1 and 0, so it is on layer 2. An empty parent list gives 0, as for a plain
// cell.
TEST(AnonymousCell, GraphLayerIsOneMoreThanTheDeepestParent) {
    Cell<int> w;
    auto over = AnonymousCell<int>::Create({&w});
    auto top = AnonymousCell<int>::Create({over.get(), &w});
    EXPECT_EQ(w.graphLayer(), 0);
    EXPECT_EQ(over->graphLayer(), 1);
    EXPECT_EQ(top->graphLayer(), 2);
    EXPECT_EQ(AnonymousCell<int>::Create({})->graphLayer(), 0);
}

TEST(AnonymousCell, StaleMarkingIsTransitiveAndPrecedesTheParentChange) {
    Cell<int> w;
    auto mid = AnonymousCell<int>::Create({&w});
    mid->current = [&] { return w.value(); };
    auto top = AnonymousCell<int>::Create({mid.get()});
    top->current = [&] { return mid->value() * 10; };
    // This first read runs both functions, so top and mid hold up-to-date results before the write
    // below makes them stale.
    EXPECT_EQ(top->value(), 0);
    int seenInDirty = -1;
    // top has only mid as a parent, so hearing this at all shows that the mark travels from w
    // through mid. It arrives while w still holds 0; after the write, top reads 4 * 10 = 40.
    top->Dirty()->Listen(Callback<>([&] { seenInDirty = w.value(); }));
    w.set_value(4);
    EXPECT_EQ(seenInDirty, 0);  // marked stale before the value changed
    EXPECT_EQ(top->value(), 40);
}

// The derived cell is destroyed at the end of the block, while its parent lives on. A parent must
// not rely on the cells derived from it still existing when it sends its dirty signal.
TEST(AnonymousCell, ParentOutlivingTheDerivedCellStaysWritable) {
    Cell<int> w;
    {
        auto d = AnonymousCell<int>::Create({&w});
        d->current = [&] { return w.value(); };
    }
    w.set_value(1);  // the derived cell is gone; its dirty subscription finds nothing
    EXPECT_EQ(w.value(), 1);
}

}  // namespace
