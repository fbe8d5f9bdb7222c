// Typed events and the two static registries.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameCore/Events/GameEventManager.h"
#include "GameCore/Events/UIEventManager.h"
#include "GameCore/Reward/RewardData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using namespace GameCore;

namespace {

// Built as an aggregate, {&log, "x"}, so the order of the two fields matters. The log is borrowed
// and has to outlive the listener's last call; value 1 sent to "x" is written as "x1".
struct Listener {
    void OnInt(int v) { log->push_back(name + std::to_string(v)); }
    std::vector<std::string>* log;
    std::string name;
};

// Counts its calls in a member, so a call that reached it after destruction would touch freed
// memory instead of passing unnoticed.
class Component : public Engine::Behaviour {
public:
    void OnRaise() { ++calls; }
    int calls = 0;
};

TEST(GameEvent, SubscribedTwiceCalledTwiceAndUnSubscribeRemovesTheLastEqual) {
    GameEvent<int> e;
    std::vector<std::string> log;
    Listener x{&log, "x"}, y{&log, "y"};
    e.Subscribe(Action<int>(&x, &Listener::OnInt));
    e.Subscribe(Action<int>(&y, &Listener::OnInt));
    e.Subscribe(Action<int>(&x, &Listener::OnInt));
    e.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"x1", "y1", "x1"}));
    log.clear();
    // Callbacks compare by object and method, so this new one equals both x entries. The list x,
    // y, x becomes x, y; removing the first match instead would leave y, x and log "y2" before
    // "x2".
    e.UnSubscribe(Action<int>(&x, &Listener::OnInt));  // a fresh callback of the same pair
    e.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"x2", "y2"}));
    EXPECT_EQ(e.GetInvocationList().size(), 2u);
}

TEST(GameEvent, UnknownUnSubscribeAndEmptyInvokeDoNothing) {
    GameEvent<int> e;
    e.Invoke(1);
    std::vector<std::string> log;
    // Same method and same type as x but another object, so the unsubscribe below must find no
    // match.
    Listener x{&log, "x"}, other{&log, "o"};
    e += Action<int>(&x, &Listener::OnInt);
    e -= Action<int>(&other, &Listener::OnInt);
    e.UnSubscribe(Action<int>([](int) {}));  // a separately made closure is never equal
    e.Invoke(3);
    EXPECT_EQ(log, (std::vector<std::string>{"x3"}));
}

TEST(GameEvent, ClosureIsRemovedWithTheCallbackThatWasSubscribed) {
    GameEvent<> e;
    int calls = 0;
    // A closure cannot be compared by its content, so the subscriber has to keep the Action it
    // passed in and hand the same one back to unsubscribe.
    Action<> closure([&] { ++calls; });
    e.Subscribe(closure);
    e.UnSubscribe(closure);
    e.Invoke();
    EXPECT_EQ(calls, 0);
}

TEST(GameEvent, RaiseWorksOnTheListAsItWasWhenItBegan) {
    GameEvent<> e;
    std::string order;
    Action<> late([&] { order += "L"; });
    Action<> victim([&] { order += "V"; });
    // Declared before it is assigned because the lambda captures self by reference and reads it
    // only when it runs; by then it holds the finished callback.
    Action<> self;
    self = Action<>([&] {
        order += "S";
        e.UnSubscribe(self);
    });
    // First raise, over the list A, S, V: A removes V and adds L, S removes itself, and V still
    // runs, giving "ASV". Second raise, over A, L: A finds no V to remove and adds a second L,
    // which has to wait for a later raise, giving "AL".
    e.Subscribe(Action<>([&] {
        order += "A";
        e.UnSubscribe(victim);  // removed meanwhile: still called by this raise
        e.Subscribe(late);      // added meanwhile: not called by this raise
    }));
    e.Subscribe(self);
    e.Subscribe(victim);
    e.Invoke();
    EXPECT_EQ(order, "ASV");
    order.clear();
    e.Invoke();
    EXPECT_EQ(order, "AL");
}

TEST(GameEvent, NestedRaiseRunsAtOnce) {
    GameEvent<int> e;
    std::string order;
    e.Subscribe(Action<int>([&](int v) {
        order += "a" + std::to_string(v);
        // The test for 1 ends the recursion. Raise 1 writes a1, the inner raise then runs in full
        // as a2 b2, and only afterwards does the outer one go on to b1. A queued inner raise would
        // give a1b1a2b2.
        if (v == 1) e.Invoke(2);
    }));
    e.Subscribe(Action<int>([&](int v) { order += "b" + std::to_string(v); }));
    e.Invoke(1);
    EXPECT_EQ(order, "a1a2b2b1");
}

TEST(GameEvent, InvokeCatchesNothing) {
    GameEvent<> e;
    bool later = false;
    e.Subscribe(Action<>([] { throw std::runtime_error("fail"); }));
    // Stands behind the throwing callback, so the flag staying false shows that an exception also
    // ends the rest of the raise.
    e.Subscribe(Action<>([&] { later = true; }));
    EXPECT_THROW(e.Invoke(), std::runtime_error);
    EXPECT_FALSE(later);
}

TEST(GameEvent, CallbackOfADestroyedComponentIsSkipped) {
    Engine::Runtime rt;
    auto* go = Engine::GameObject::Create("listener");
    auto* c = go->AddComponent<Component>();
    GameEvent<> e;
    e.Subscribe(Action<>(c, &Component::OnRaise));
    e.Invoke();
    EXPECT_EQ(c->calls, 1);
    int after = 0;
    // After the destruction c dangles and its counter can't be read. This second callback gives
    // the test something to check, and shows that the raise goes on past the skipped entry.
    e.Subscribe(Action<>([&] { ++after; }));
    Engine::Object::DestroyImmediate(go);
    e.Invoke();  // must not reach the destroyed component
    EXPECT_EQ(after, 1);
    // Two callbacks were subscribed and one is left: the entry of the destroyed component is gone
    // from the list, not merely passed over.
    EXPECT_EQ(e.GetInvocationList().size(), 1u);
}

TEST(GameEvent, GuardedClosureIsSkippedOnceItsComponentIsDestroyed) {
    Engine::Runtime rt;
    auto* go = Engine::GameObject::Create("listener");
    auto* c = go->AddComponent<Component>();
    GameEvent<> e;
    // A plain closure gives the event no way to know that it uses c. Guarded names the object
    // whose life the closure depends on, so the callback can be dropped with it.
    e.Subscribe(Action<>::Guarded(c, [c] { ++c->calls; }));
    e.Invoke();
    EXPECT_EQ(c->calls, 1);
    Engine::Object::DestroyImmediate(go);
    e.Invoke();  // the closure would touch the destroyed component
    EXPECT_TRUE(e.GetInvocationList().empty());
}

TEST(GameEvent, CallbackOfAWeaklyHeldObjectIsSkippedOnceItIsGone) {
    GameEvent<int> e;
    std::vector<std::string> log;
    auto x = std::make_shared<Listener>(Listener{&log, "x"});
    e.Subscribe(Action<int>(x, &Listener::OnInt));
    e.Invoke(1);
    // Lets go of the one strong reference the test holds. If the event kept the listener alive,
    // the next raise would add "x2" to the log.
    x.reset();
    e.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"x1"}));
}

// One ending and what is expected of it; won is read only when throws is false.
struct InvokeCase {
    GameEventManager::GameEventType type;
    bool throws;
    bool won;
};

class InvokeEvent : public ::testing::TestWithParam<InvokeCase> {};

TEST_P(InvokeEvent, MapsTheEndingToOnFinishGame) {
    std::vector<bool> results;
    Action<bool> listener([&](bool won) { results.push_back(won); });
    // onFinishGame is static and outlives the test, while the closure writes to the local results.
    // The callback is kept in a variable so that the same one can be unsubscribed at the end.
    GameEventManager::onFinishGame.Subscribe(listener);
    if (GetParam().throws) {
        EXPECT_THROW(GameEventManager::InvokeEvent(GetParam().type), std::invalid_argument);
        // The refusal has to come before any raise: a bad type must not reach listeners as a lost
        // game.
        EXPECT_TRUE(results.empty());
    } else {
        GameEventManager::InvokeEvent(GetParam().type);
        EXPECT_EQ(results, (std::vector<bool>{GetParam().won}));
    }
    GameEventManager::onFinishGame.UnSubscribe(listener);
}

using T = GameEventManager::GameEventType;
// Supplies the suffix of the generated test names, which GoogleTest requires to be unique and made
// of letters, digits and underscores. A value outside the enumerators matches no case and falls
// through to "OutOfRange".
std::string TypeName(T type) {
    switch (type) {
        case T::None: return "None";
        case T::onPlayerWin: return "onPlayerWin";
        case T::onPlayerCaught: return "onPlayerCaught";
        case T::onPlayerBurned: return "onPlayerBurned";
        case T::onPlayerExit: return "onPlayerExit";
    }
    return "OutOfRange";
}
// None and the out-of-range 5 are expected to throw, so their last field has no effect. Of the
// four real endings only onPlayerWin reports true.
INSTANTIATE_TEST_SUITE_P(Types, InvokeEvent,
                         ::testing::Values(InvokeCase{T::None, true, false}, InvokeCase{static_cast<T>(5), true, false},
                                           InvokeCase{T::onPlayerWin, false, true},
                                           InvokeCase{T::onPlayerCaught, false, false},
                                           InvokeCase{T::onPlayerBurned, false, false},
                                           InvokeCase{T::onPlayerExit, false, false}),
                         [](const auto& info) { return TypeName(info.param.type); });

TEST(Registries, EventsWithoutRaisersAcceptSubscribers) {
    int clicks = 0;
    std::shared_ptr<RewardData> got;
    // Starts at a value other than the Hard sent below, so the comparison can succeed only if the
    // callback ran.
    DifficultyType changed = DifficultyType::Ghost;
    Action<> click([&] { ++clicks; });
    Action<std::shared_ptr<RewardData>> reward([&](std::shared_ptr<RewardData> r) { got = r; });
    Action<DifficultyType> diff([&](DifficultyType d) { changed = d; });
    UIEventManager::OnClickStartButton.Subscribe(click);
    UIEventManager::OnRewardReady.Subscribe(reward);
    UIEventManager::OnChangeDifficulty.Subscribe(diff);
    auto r = std::make_shared<RewardData>();
    UIEventManager::OnClickStartButton.Invoke();
    UIEventManager::OnRewardReady.Invoke(r);
    UIEventManager::OnChangeDifficulty.Invoke(DifficultyType::Hard);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(got, r);
    EXPECT_EQ(changed, DifficultyType::Hard);
    // The registries live as long as the program. Left subscribed, these closures would write to
    // locals of a finished test at the next raise.
    UIEventManager::OnClickStartButton.UnSubscribe(click);
    UIEventManager::OnRewardReady.UnSubscribe(reward);
    UIEventManager::OnChangeDifficulty.UnSubscribe(diff);
}

TEST(Registries, AttentionCarriesItsTarget) {
    Engine::Runtime rt;
    std::vector<Engine::Vector3> heard;
    // Stores the position while the raise is running, so the checks below need no Attention that
    // outlives it.
    Action<Attention> bot([&](Attention a) { heard.push_back(a.TargetPosition()); });
    GameEventManager::OnAttention.Subscribe(bot);
    GameEventManager::OnAttention.Invoke(Attention(Engine::Vector3(1, 2, 3)));
    GameEventManager::OnAttention.UnSubscribe(bot);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FLOAT_EQ(heard[0].x, 1);
    EXPECT_FLOAT_EQ(heard[0].z, 3);
}

}  // namespace
