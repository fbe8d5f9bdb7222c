// Merged cells, join handles, ListDisposable and safe show and hide.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "Tidepool/CellReactiveApi.h"
#include "Tidepool/ListDisposable.h"
#include "Tidepool/ReactiveUI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using namespace Tidepool;

namespace {

// The merge function: it reads the inputs' present values through pointers, and gives true for an
// empty set.
bool AllTrue(const std::vector<ICell<bool>*>& cells) {
    for (auto* c : cells)
        if (!c->value()) return false;
    return true;
}

// Passes the addresses of the callers' cells; the tests declare those cells outside the merged
// one.
std::shared_ptr<ICell<bool>> Both(Cell<bool>& a, Cell<bool>& b) {
    return CellReactiveApi::Merge<bool, bool>(&AllTrue, {&a, &b});
}

TEST(Merge, BothTrueTellsOnlyWhenTheMergedValueChanges) {
    Cell<bool> a, b;
    auto m = Both(a, b);
    std::vector<bool> seen;
    // Bind delivers the current value at once, hence the first false. ListenUpdates, used in the
    // tests below, reports changes only.
    auto h = m->Bind(Callback<bool>([&](bool v) { seen.push_back(v); }));
    EXPECT_EQ(seen, (std::vector<bool>{false}));
    a.set_value(true);
    EXPECT_EQ(seen, (std::vector<bool>{false}));
    b.set_value(true);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    a.set_value(true);  // equal write: nobody is told
    a.set_value(false);
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
    h.Dispose();
    // These writes take the merged value from false to true, which a live listener would be told,
    // so the size staying at 3 proves that the handle let go of both inputs.
    b.set_value(false);
    a.set_value(true);
    b.set_value(true);
    EXPECT_EQ(seen.size(), 3u);
}

TEST(Merge, EachListenerKeepsItsOwnLastValue) {
    Cell<bool> a, b;
    auto m = Both(a, b);
    std::vector<bool> first, second;
    auto h1 = m->ListenUpdates(Callback<bool>([&](bool v) { first.push_back(v); }));
    a.set_value(true);
    b.set_value(true);  // first: false -> true
    // Starts from the merged value at the time of listening, which is true. Its first report is
    // therefore the fall to false, while the first listener, which started from false, has already
    // had one true.
    auto h2 = m->ListenUpdates(Callback<bool>([&](bool v) { second.push_back(v); }));  // saw true
    b.set_value(false);
    b.set_value(true);
    EXPECT_EQ(first, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(second, (std::vector<bool>{false, true}));
    h1.Dispose();
    h2.Dispose();
}

TEST(Merge, ListenerRunsInTheInputsPassAtItsOwnPriority) {
    Cell<bool> a, b;
    // With b already true, the single write to a changes the merged value, so both listeners run
    // in one pass over a's listeners.
    b.set_value(true);
    auto m = Both(a, b);
    std::string order;
    a.ListenUpdates(Callback<bool>([&](bool) { order += "n"; }));
    // Subscribed after the "n" listener yet called before it: the priority given to the merged
    // cell carries through to the subscription on the input.
    auto h = m->ListenUpdates(Callback<bool>([&](bool) { order += "m"; }), Priority::Pre);
    a.set_value(true);
    EXPECT_EQ(order, "mn");
    h.Dispose();
}

TEST(Merge, JoinHandleDisposedTwiceSendsItsDisposeStreamEachTime) {
    Cell<bool> a, b;
    auto m = Both(a, b);
    auto h = m->ListenUpdates(Callback<bool>([](bool) {}));
    // The handle of a merged listener is a list holding one subscription for each input, here two.
    auto* join = dynamic_cast<ListDisposable*>(h.Object());
    ASSERT_NE(join, nullptr);
    EXPECT_EQ(join->Count(), 2);
    int sent = 0;
    join->DisposeStream.Listen(Callback<>([&] { ++sent; }));
    join->Dispose();
    join->Dispose();
    // The second Dispose finds the list empty and still sends, so a listener of DisposeStream has
    // to bear being told more than once.
    EXPECT_EQ(sent, 2);
    EXPECT_EQ(join->Count(), 0);
}

TEST(Merge, DroppedHandleKeepsTheSubscriptionWorking) {
    Cell<bool> a, b;
    std::vector<bool> seen;
    {
        auto m = Both(a, b);
        // The returned handle is dropped without Dispose. Letting go of a handle does not end the
        // subscription; only disposing it does.
        m->ListenUpdates(Callback<bool>([&](bool v) { seen.push_back(v); }));
    }  // neither the merged cell nor its handle is held any more
    a.set_value(true);
    b.set_value(true);
    EXPECT_EQ(seen, (std::vector<bool>{true}));
}

TEST(Merge, DestroyedInputReadsAsADisposedCell) {
    Cell<bool> a;
    auto b = std::make_unique<Cell<bool>>();
    a.set_value(true);
    b->set_value(true);
    auto m = CellReactiveApi::Merge<bool, bool>(&AllTrue, {&a, b.get()});
    std::vector<bool> seen;
    auto h = m->Bind(Callback<bool>([&](bool v) { seen.push_back(v); }));
    // From here b reads false, although it last held true. Writing false to a reports false;
    // writing true to a then gives true and false, again false, so nothing more is reported and
    // the merged value stays false.
    b.reset();          // the input's owner is gone
    a.set_value(false);  // recomputes over a and the stand-in for b
    a.set_value(true);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(m->value());
    h.Dispose();
}

TEST(Merge, NullInputIsAnArgumentError) {
    Cell<bool> a;
    EXPECT_THROW((CellReactiveApi::Merge<bool, bool>(&AllTrue, {&a, nullptr})), std::invalid_argument);
}

TEST(ListDisposable, AddAfterDisposeDisposesAtOnce) {
    Stream<int> s;
    int calls = 0;
    ListDisposable list;
    list.Dispose();
    // The handle is added to a list that is already disposed, so it is disposed instead of stored:
    // the count stays 0 and the stream no longer reaches the callback.
    list.Add(s.Listen(Callback<int>([&](int) { ++calls; })));
    EXPECT_EQ(list.Count(), 0);
    s.Send(1);
    EXPECT_EQ(calls, 0);
}

TEST(ListDisposable, RemoveAndContains) {
    Stream<int> s;
    ListDisposable list;
    auto h = s.Listen(Callback<int>([](int) {}));
    list.Add(h);
    EXPECT_TRUE(list.Contains(h));
    EXPECT_TRUE(list.Remove(h));
    EXPECT_FALSE(list.Remove(h));
    // Put back so that the list holds something when it is disposed.
    list.Add(h);
    list.Dispose();
    EXPECT_FALSE(list.Remove(h));  // false once disposed
    // An empty handle is refused even though the list is already disposed, so the argument check
    // is not skipped in that state.
    EXPECT_THROW(list.Add(Disposable()), std::invalid_argument);
    EXPECT_THROW(list.Contains(Disposable()), std::invalid_argument);
}

TEST(ListDisposable, ClearDisposesAndStaysOpen) {
    Stream<int> s;
    int calls = 0;
    ListDisposable list;
    list.Add(s.Listen(Callback<int>([&](int) { ++calls; })));
    list.Clear();
    s.Send(1);
    EXPECT_EQ(calls, 0);
    // After Clear the list still keeps what it is given, so the count is 1; after Dispose the same
    // call would leave 0.
    list.Add(s.Listen(Callback<int>([&](int) { ++calls; })));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_FALSE(list.IsDisposed());
}

TEST(ListDisposable, CopyToChecksItsArguments) {
    Stream<int> s;
    ListDisposable list;
    list.Add(s.Listen(Callback<int>([](int) {})));
    list.Add(s.Listen(Callback<int>([](int) {})));
    // Two handles into three places. Index 3 lies past the last place and is out of range; index 2
    // is a real place but leaves room for one handle only, which is an argument error; index 1
    // fits exactly and leaves place 0 untouched.
    std::vector<Disposable> room(3);
    EXPECT_THROW(list.CopyTo(nullptr, 0), std::invalid_argument);
    EXPECT_THROW(list.CopyTo(&room, -1), std::out_of_range);
    EXPECT_THROW(list.CopyTo(&room, 3), std::out_of_range);
    EXPECT_THROW(list.CopyTo(&room, 2), std::invalid_argument);
    EXPECT_TRUE(room[2].IsEmpty());  // nothing copied
    list.CopyTo(&room, 1);
    EXPECT_TRUE(room[0].IsEmpty());
    EXPECT_FALSE(room[1].IsEmpty());
    EXPECT_FALSE(room[2].IsEmpty());
}

TEST(ListDisposable, ChangingItWhileItDisposesIsRefused) {
    Stream<int> s;
    ListDisposable list;
    // Adds to the list from within its own Dispose, while the list is going through its contents.
    // The refusal is thrown there and passes out through list.Dispose() to the caller.
    struct Meddler : IDisposable {
        ListDisposable* list;
        Disposable extra;
        void Dispose() override { list->Add(extra); }
    };
    auto meddler = std::make_shared<Meddler>();
    meddler->list = &list;
    meddler->extra = s.Listen(Callback<int>([](int) {}));
    list.Add(Disposable(std::static_pointer_cast<IDisposable>(meddler)));
    EXPECT_THROW(list.Dispose(), std::logic_error);
}

TEST(ReactiveUI, SetActiveSafeChangesOnlyAPresentObjectsOwnFlag) {
    Engine::Runtime rt;
    auto* parent = Engine::GameObject::Create("parent");
    auto* child = Engine::GameObject::Create("child");
    child->transform()->SetParent(parent->transform());
    parent->SetActive(false);
    // With the parent off, activeInHierarchy is false while the child's own flag is true. The call
    // has to go by the own flag and cannot make the child visible.
    ReactiveUI::SetActiveSafe(child, true);  // own flag already on, although the parent hides it
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    child->SetActive(false);
    ReactiveUI::SetActiveSafe(child, true);
    EXPECT_TRUE(child->activeSelf());
    // The cast gives the null a type, so that the overload for game objects is chosen.
    ReactiveUI::SetActiveSafe(static_cast<Engine::GameObject*>(nullptr), true);  // absent: nothing
}

TEST(ReactiveUI, SetActiveSafeTreatsDestroyedObjectsAsAbsent) {
    Engine::Runtime rt;
    auto* go = Engine::GameObject::Create("obj");
    auto* component = go->AddComponent<Engine::Behaviour>();
    Engine::Ref<Engine::Behaviour> componentRef(component);
    Engine::Ref<Engine::GameObject> ref(go);
    Engine::Object::Destroy(component);
    // Destroy is put off until the frame runs, so the reference reads as absent only after it.
    rt.Frame(0.01f);                                 // carried out
    ReactiveUI::SetActiveSafe(componentRef, false);  // reads none
    // Had the destroyed component still counted as present, the call with false would have
    // switched its object off.
    EXPECT_TRUE(go->activeSelf());
    Engine::Object::Destroy(go);
    rt.Frame(0.01f);
    ReactiveUI::SetActiveSafe(ref, false);
    // A plain value has no lifetime to check and counts as present, unlike the reference to a
    // destroyed object below.
    EXPECT_TRUE(ReactiveUI::Check(5));
    EXPECT_FALSE(ReactiveUI::Check(ref));
}

}  // namespace
