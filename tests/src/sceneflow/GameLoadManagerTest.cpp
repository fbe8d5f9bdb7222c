/*
 * Exercises a static barrier that holds actions until the elements they wait for are marked.
 * Registering an action whose elements are all marked runs it at once; otherwise it is kept and
 * the mark that completes its set runs it, a single time. Marks and waiters are shared by the
 * whole process and are dropped when a scene unloads or a new run begins. The tests append names
 * to a list and compare its order, so both the moment and the sequence of the calls are checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameCore/CommonSystem/GameLoadManager.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/testing/EngineHarness.h"

namespace SceneFlowTests {

using GameCore::Action;
using GameCore::GameLoadManager;
using E = GameCore::GameLoadManager::GameElements;

class GameLoadManagerTest : public ::testing::Test {
protected:
    // The barrier is static, so without this a mark or waiter from one test would change the
    // result of the next.
    void SetUp() override { GameLoadManager::Reset(); }

    // An action that records its name when it runs.
    Action<> Record(const std::string& name) {
        return Action<>([this, name] { ran.push_back(name); });
    }

    Engine::Testing::EngineHarness h;
    std::vector<std::string> ran;
};

TEST_F(GameLoadManagerTest, AWaiterForAMarkedElementRunsInsideRegister) {
    GameLoadManager::MarkLoaded(E::StartUp);
    // The mark came first, so the action has already run when this call returns; no step or later
    // mark is needed.
    GameLoadManager::RegisterEvent(Record("quests"), {E::StartUp});
    EXPECT_EQ(ran, std::vector<std::string>{"quests"});
}

TEST_F(GameLoadManagerTest, TheProfileMarksItselfWhenCreatedAndTheMarkGoesWithItsScene) {
    h.LoadSceneJson(R"({ "objects": [ { "name": "GameReference", "components": [ { "type": "GameCore.UserData" } ] } ] })");
    GameLoadManager::RegisterEvent(Record("profile"), {E::UserData});
    EXPECT_EQ(ran, std::vector<std::string>{"profile"});
    // Loading the second scene unloads the first and takes the mark with it. The late waiter
    // therefore stays pending, and the list still holds only the entry from before.
    h.LoadSceneJson(R"({ "objects": [] })", "Next");
    GameLoadManager::RegisterEvent(Record("late"), {E::UserData});
    h.Step();
    EXPECT_EQ(ran, std::vector<std::string>{"profile"}) << "cleared by the unload; nothing marks it again";
}

// The skills wait for three elements: they run once, at the last of the three marks.
class ThreeMarksTest : public GameLoadManagerTest, public ::testing::WithParamInterface<std::vector<E>> {};

TEST_P(ThreeMarksTest, RunsOnceAtTheLastMark) {
    GameLoadManager::RegisterEvent(Record("skills"), {E::BotController, E::GameManager, E::CrunchController});
    const auto& order = GetParam();
    for (size_t i = 0; i < order.size(); ++i) {
        // Checked before each mark: at i = 2 two of the three elements are marked and the action
        // must still be waiting.
        EXPECT_TRUE(ran.empty()) << "ran before mark " << i;
        GameLoadManager::MarkLoaded(order[i]);
    }
    EXPECT_EQ(ran, std::vector<std::string>{"skills"});
    // Marks the whole set again. The waiter was removed when it ran, so the count stays at one.
    for (E e : order) GameLoadManager::MarkLoaded(e);
    EXPECT_EQ(ran.size(), 1u) << "a second mark runs nothing";
}

INSTANTIATE_TEST_SUITE_P(Orders, ThreeMarksTest,
                         ::testing::Values(std::vector<E>{E::BotController, E::GameManager, E::CrunchController},
                                           std::vector<E>{E::CrunchController, E::BotController, E::GameManager},
                                           std::vector<E>{E::GameManager, E::CrunchController, E::BotController}),
                         [](const auto& info) {
                             // Names of parameterized tests must be unique and alphanumeric, so
                             // each order is spelled with the numbers of its elements.
                             std::string name;
                             for (E e : info.param) name += std::to_string(static_cast<int>(e));
                             return "Marks" + name;
                         });

TEST_F(GameLoadManagerTest, SeveralReadyWaitersRunLastRegisteredFirst) {
    GameLoadManager::RegisterEvent(Record("first"), {E::StartUp});
    GameLoadManager::RegisterEvent(Record("other"), {E::HideAndSeek});
    GameLoadManager::RegisterEvent(Record("second"), {E::StartUp});
    GameLoadManager::RegisterEvent(Record("third"), {E::GameManager, E::StartUp});
    // Runs nothing, because "third" still needs StartUp. The next mark completes three waiters at
    // once and they run from newest to oldest, while "other" keeps waiting for HideAndSeek.
    GameLoadManager::MarkLoaded(E::GameManager);
    GameLoadManager::MarkLoaded(E::StartUp);
    EXPECT_EQ(ran, (std::vector<std::string>{"third", "second", "first"}));
}

TEST_F(GameLoadManagerTest, MissingActionOrElementsAreIgnored) {
    GameLoadManager::RegisterEvent(Action<>(), {E::StartUp});
    // An empty element list does not count as already satisfied: the action is dropped rather than
    // run at once, and a later mark does not bring it back.
    GameLoadManager::RegisterEvent(Record("none"), {});
    GameLoadManager::MarkLoaded(E::StartUp);
    EXPECT_TRUE(ran.empty());
}

TEST_F(GameLoadManagerTest, NoComponentMarksSkillManager) {
    GameLoadManager::RegisterEvent(Record("never"), {E::SkillManager});
    for (E e : {E::UserData, E::GameManager, E::BotController, E::HideAndSeek, E::CrunchController, E::StartUp})
        GameLoadManager::MarkLoaded(e);
    EXPECT_TRUE(ran.empty());
}

TEST_F(GameLoadManagerTest, ASceneUnloadClearsMarksAndWaiters) {
    // Every path is built as an empty scene, so both entries of the build list load without scene
    // files.
    h.runtime().SetSceneBuilder([this](const std::string& path, Engine::Scene& s) {
        h.loader().BuildSceneFromText(R"({ "objects": [] })", path, s);
    });
    h.SetBuildList({{"A", "A"}, {"B", "B"}});
    h.runtime().LoadSceneNow(0);
    // The mark and the waiter use different elements on purpose. Neither completes the other, so
    // each is still in the barrier when the scene goes, and each is checked separately afterwards.
    GameLoadManager::MarkLoaded(E::UserData);
    GameLoadManager::RegisterEvent(Record("old scene"), {E::StartUp});

    h.runtime().LoadSceneAsync(1, Engine::LoadSceneMode::Single);
    h.Step(2);
    ASSERT_EQ(Engine::SceneManager::GetActiveScene()->name(), "B");

    GameLoadManager::MarkLoaded(E::StartUp);
    EXPECT_TRUE(ran.empty()) << "a waiter of the unloaded scene never runs";
    GameLoadManager::RegisterEvent(Record("user"), {E::UserData});
    EXPECT_TRUE(ran.empty()) << "the mark made before the unload is gone";
}

// Walk rules when an action touches the barrier itself.
TEST_F(GameLoadManagerTest, AnActionThatMarksSeesTheBarrierAsItIsThen) {
    GameLoadManager::RegisterEvent(Record("bot waiter"), {E::BotController});
    GameLoadManager::RegisterEvent(Action<>([this] {
                                       ran.push_back("marks bot");
                                       GameLoadManager::MarkLoaded(E::BotController);
                                   }),
                                   {E::StartUp});
    GameLoadManager::RegisterEvent(Record("late"), {E::StartUp});
    // The walk goes from newest to oldest: "late", then the action that marks BotController. The
    // bot waiter does not wait for StartUp, but its element is marked by now, so it runs within
    // this same call.
    GameLoadManager::MarkLoaded(E::StartUp);
    EXPECT_EQ(ran, (std::vector<std::string>{"late", "marks bot", "bot waiter"}));
    GameLoadManager::MarkLoaded(E::StartUp);
    GameLoadManager::MarkLoaded(E::BotController);
    EXPECT_EQ(ran.size(), 3u) << "nothing runs twice";
}

TEST_F(GameLoadManagerTest, AnActionThatRegistersSeesTheBarrierAsItIsThen) {
    GameLoadManager::RegisterEvent(Record("earlier"), {E::StartUp});
    GameLoadManager::RegisterEvent(Action<>([this] {
                                       ran.push_back("registers");
                                       // StartUp is already marked while this action runs, so
                                       // "ready now" runs inside the registration and comes before
                                       // "earlier", which the walk has not reached. "waits" is
                                       // kept until HideAndSeek is marked.
                                       GameLoadManager::RegisterEvent(Record("ready now"), {E::StartUp});
                                       GameLoadManager::RegisterEvent(Record("waits"), {E::HideAndSeek});
                                   }),
                                   {E::StartUp});
    GameLoadManager::MarkLoaded(E::StartUp);
    EXPECT_EQ(ran, (std::vector<std::string>{"registers", "ready now", "earlier"}));
    GameLoadManager::MarkLoaded(E::HideAndSeek);
    EXPECT_EQ(ran.back(), "waits");
    EXPECT_EQ(ran.size(), 4u);
}

// Uses no fixture, so there is no Reset in SetUp to help: the clearing has to come from the end of
// one harness and the start of the next.
TEST(GameLoadManagerRuns, ANewRunStartsWithAnEmptyBarrier) {
    std::vector<std::string> ran;
    {
        Engine::Testing::EngineHarness first;
        GameLoadManager::MarkLoaded(E::StartUp);
        GameLoadManager::RegisterEvent(Action<>([&] { ran.push_back("stale"); }), {E::HideAndSeek});
    }
    Engine::Testing::EngineHarness second;
    GameLoadManager::RegisterEvent(Action<>([&] { ran.push_back("fresh"); }), {E::StartUp});
    // Would run "stale" if the old waiter had survived. Likewise, a surviving StartUp mark would
    // have run "fresh" when it was registered, so one empty list rules out both leftovers.
    GameLoadManager::MarkLoaded(E::HideAndSeek);
    EXPECT_TRUE(ran.empty());
    GameLoadManager::MarkLoaded(E::StartUp);
    EXPECT_EQ(ran, std::vector<std::string>{"fresh"});
}

}  // namespace SceneFlowTests
