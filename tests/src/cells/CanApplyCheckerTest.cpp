/*
 * Tests watchers that wait for two nodes to come close enough, or for one to face the other, and
 * then run a callback once. Registering a watcher creates a shared checker object if there is
 * none; each frame it tests its list, fires and removes satisfied watchers, drops those whose node
 * is gone, and disappears when the list is empty. Several tests register at awkward moments:
 * inside a callback, right after the last watcher fired, or later in that same frame. A table of
 * angles then checks AngleController directly.
 */
#include "CellsFixture.h"

#include "GameCore/CommonSystem/AngleController.h"
#include "GameCore/CommonSystem/CanApplyChecker.h"
#include "engine/core/Debug.h"

#include <functional>
#include <utility>

namespace CellsTests {
namespace {

using GameCore::CommonSystem::AngleController;
using GameCore::CommonSystem::CanApplyChecker;

class CanApplyCheckerTest : public CellsFixture {
protected:
    Engine::Transform* Node(const std::string& name, const Vector3& position) {
        GameObject* go = GameObject::Create(name);
        go->transform()->set_position(position);
        return go->transform();
    }
    // Finds the checker by the name of the object it lives on. Objects already destroyed are not
    // counted, even if the runtime still lists them.
    int CheckerObjects() {
        int n = 0;
        h.runtime().ForEachObject([&](GameObject* go) {
            if (go->IsAlive() && go->name() == "DistanceChecker") ++n;
        });
        return n;
    }
    // A callback that appends its name to the log.
    GameCore::Action<> Log(const std::string& name) {
        // The name is copied into the callback, which may run long after this call; this is held
        // by pointer, so the fixture must outlive the watcher.
        return GameCore::Action<>([this, name] { fired.push_back(name); });
    }
    std::vector<std::string> fired;
};

TEST_F(CanApplyCheckerTest, ADistanceWatcherFiresOnceWhenCloseEnough) {
    Engine::Transform* walker = Node("Walker", Vector3(0, 0, 0));
    Engine::Transform* goal = Node("Goal", Vector3(10, 0, 0));
    // The nodes are 10 m apart and the limit is 2 m, so the first three steps must stay silent.
    CanApplyChecker::RegisterTransform(walker, goal, 2.0f, Log("arrived"));
    EXPECT_EQ(CheckerObjects(), 1);
    h.Step(3);
    EXPECT_TRUE(fired.empty());
    walker->set_position(Vector3(8, 0, 0));  // exactly at the distance counts
    h.Step();
    EXPECT_EQ(fired, std::vector<std::string>{"arrived"});
    h.Step();
    EXPECT_EQ(CheckerObjects(), 0) << "the checker goes with its last watcher";
    // The nodes now coincide. A watcher still in the list would fire a second time.
    walker->set_position(Vector3(10, 0, 0));
    h.Step(2);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(CanApplyCheckerTest, WatchersSatisfiedTogetherFireInRegistrationOrder) {
    Engine::Transform* a = Node("A", Vector3(0, 0, 0));
    Engine::Transform* b = Node("B", Vector3(5, 0, 0));
    CanApplyChecker::RegisterTransform(a, b, 1.0f, Log("first"));
    // Seen from a, b lies along +x, 90° off its look and far outside the 10° limit.
    CanApplyChecker::RegisterAngle(a, b, 10.0f, Log("second"), false);  // a looks along +z
    // Satisfied together with the others, it must be removed without anything to call. If it
    // stayed in the list, the checker would not be gone at the end.
    CanApplyChecker::RegisterTransform(a, b, 1.0f, GameCore::Action<>());  // no callback at all
    EXPECT_EQ(CheckerObjects(), 1) << "one checker for every watcher";
    h.Step();
    EXPECT_TRUE(fired.empty());
    // The distance is now 0.5 m and the angle 0°, so the watchers are satisfied in the same pass.
    // Staying half a metre short keeps a real direction to measure.
    a->set_position(Vector3(5, 0, -0.5f));  // close, and b lies straight ahead
    h.Step();
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "second"}));
    h.Step();
    EXPECT_EQ(CheckerObjects(), 0);
}

TEST_F(CanApplyCheckerTest, AWatcherOfADestroyedNodeIsDroppedWithoutFiring) {
    Engine::Transform* walker = Node("Walker", Vector3(0, 0, 0));
    Engine::Transform* goal = Node("Goal", Vector3(10, 0, 0));
    Engine::Transform* other = Node("Other", Vector3(20, 0, 0));
    // The limit of 100 m is met from the start at a distance of 10 m, so this watcher would fire
    // in the next pass. Its silence proves that it was dropped, not that it was still waiting.
    CanApplyChecker::RegisterTransform(walker, goal, 100.0f, Log("never"));
    CanApplyChecker::RegisterTransform(walker, other, 1.0f, Log("other"));
    // Destroyed at once rather than at the end of a frame, so the very next pass already meets the
    // missing node.
    Engine::Object::DestroyImmediate(goal->gameObject());
    h.Step();
    EXPECT_TRUE(fired.empty());
    ASSERT_NE(CanApplyChecker::Inst(), nullptr);
    // The dropped watcher has left the list, while its neighbour is still there and fires below.
    EXPECT_EQ(CanApplyChecker::Inst()->subscriptionsList().size(), 1u);
    walker->set_position(Vector3(20, 0, 0));
    h.Step(2);
    EXPECT_EQ(fired, std::vector<std::string>{"other"});
    EXPECT_EQ(CheckerObjects(), 0);
}

TEST_F(CanApplyCheckerTest, AWatcherRegisteredByACallbackIsTestedFromTheNextPass) {
    Engine::Transform* a = Node("A", Vector3(0, 0, 0));
    Engine::Transform* b = Node("B", Vector3(0, 0, 0));
    CanApplyChecker::RegisterTransform(a, b, 1.0f, GameCore::Action<>([&] {
        fired.push_back("outer");
        // The inner watcher is satisfied as soon as it exists, since a and b share one place.
        // Firing a step later shows that a pass does not test what is added during it.
        CanApplyChecker::RegisterTransform(a, b, 1.0f, Log("inner"));
    }));
    h.Step();
    EXPECT_EQ(fired, std::vector<std::string>{"outer"});
    // The new watcher keeps the checker alive although the one that fired was the last of the old
    // ones.
    EXPECT_EQ(CheckerObjects(), 1);
    h.Step();
    EXPECT_EQ(fired, (std::vector<std::string>{"outer", "inner"}));
    h.Step();
    EXPECT_EQ(CheckerObjects(), 0);
}

TEST_F(CanApplyCheckerTest, ARegistrationAfterTheLastFiredMakesANewChecker) {
    Engine::Transform* a = Node("A", Vector3(0, 0, 0));
    // A node is at distance 0 from itself and the limit is inclusive, so 0 <= 0 holds and the
    // watcher fires in the first pass.
    CanApplyChecker::RegisterTransform(a, a, 0.0f, Log("one"));
    // The id is compared rather than the address, since a new object may be given the memory of
    // the old one.
    const int first = CanApplyChecker::Inst()->GetInstanceID();
    h.Step();
    ASSERT_EQ(fired.size(), 1u);
    // No step lies between the firing and this call, so the registration must not land on the
    // checker that has just finished.
    CanApplyChecker::RegisterTransform(a, a, 0.0f, Log("two"));
    EXPECT_NE(CanApplyChecker::Inst()->GetInstanceID(), first);
    h.Step(2);
    EXPECT_EQ(fired, (std::vector<std::string>{"one", "two"}));
}

// Registers one watcher from its first after-update message.
class LateRegistrar : public Engine::Behaviour {
public:
    std::function<void()> once;
    void LateUpdate() override {
        // The callback is taken out before it is called, so it runs once and later frames find
        // nothing to do.
        if (auto f = std::exchange(once, nullptr)) f();
    }
};

TEST_F(CanApplyCheckerTest, ARegistrationLaterInTheFrameTheLastWatcherFiredIsKept) {
    Engine::Transform* a = Node("A", Vector3(0, 0, 0));
    CanApplyChecker::RegisterTransform(a, a, 0.0f, Log("one"));
    auto* late = GameObject::Create("Late")->AddComponent<LateRegistrar>();  // after the checker
    // LateUpdate comes after the frame's updates, so this registration falls between the firing of
    // the last watcher and the next frame.
    late->once = [&] { CanApplyChecker::RegisterTransform(a, a, 0.0f, Log("two")); };
    h.Step();
    ASSERT_EQ(fired, std::vector<std::string>{"one"});
    // The late watcher can be tested at the earliest in the next frame; the second step lets its
    // checker go.
    h.Step(2);
    EXPECT_EQ(fired, (std::vector<std::string>{"one", "two"})) << "not lost with the checker on its way out";
    EXPECT_EQ(CheckerObjects(), 0);
}

TEST_F(CanApplyCheckerTest, WatchersOfAnUnloadedSceneAreGoneWithoutFiring) {
    h.LoadSceneJson(R"({ "objects": [ { "id": "a", "name": "A" } ] })", "First");
    GameObject* a = GameObject::Find("A");
    ASSERT_NE(a, nullptr);
    // At distance 0 with a limit of 1 this watcher would fire in the next pass, so it is the scene
    // change alone that silences it.
    CanApplyChecker::RegisterTransform(a->transform(), a->transform(), 1.0f, Log("stale"));
    h.LoadSceneJson(R"({ "objects": [ { "id": "b", "name": "B" } ] })", "Second");
    h.Step(2);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(CheckerObjects(), 0);
    GameObject* b = GameObject::Find("B");
    // A registration after the change has to work from a fresh start, without remains of the first
    // scene's checker.
    CanApplyChecker::RegisterTransform(b->transform(), b->transform(), 1.0f, Log("fresh"));
    h.Step();
    EXPECT_EQ(fired, std::vector<std::string>{"fresh"});
}

TEST_F(CanApplyCheckerTest, AMissingNodeIsRefusedWithAnError) {
    // The count below is exact, so earlier errors are cleared first.
    Engine::Debug::Clear();
    // A null is tried in each position, once per kind of watcher. A refused registration must not
    // leave an empty checker behind either.
    CanApplyChecker::RegisterTransform(nullptr, Node("B", Vector3()), 1.0f, Log("x"));
    CanApplyChecker::RegisterAngle(Node("A", Vector3()), nullptr, 1.0f, Log("y"), true);
    EXPECT_EQ(Engine::Debug::ErrorCount(), 2);
    EXPECT_EQ(CheckerObjects(), 0);
}

// The executor stands at the origin; its look and the target's place give the angle.
struct AngleCase {
    const char* name;
    Vector3 look;  // Euler degrees of the executor
    Vector3 target;
    bool angle2D;
    float degrees;
};

class AngleControllerTest : public CanApplyCheckerTest, public ::testing::WithParamInterface<AngleCase> {};

TEST_P(AngleControllerTest, MeasuresTheAngleToTheTarget) {
    const AngleCase c = GetParam();
    Engine::Transform* executor = Node("Executor", Vector3(0, 0, 0));
    executor->set_eulerAngles(c.look);
    Engine::Transform* target = Node("Target", c.target);
    // Built directly instead of being registered, so the angle can be read without a checker or a
    // step. It gets no callback, and the 5° limit separates the cases at 0° from the rest.
    AngleController watcher(executor, target, 5.0f, {}, c.angle2D);
    EXPECT_NEAR(watcher.Angle(), c.degrees, 0.05f);
    EXPECT_EQ(watcher.CanApplyAction(), c.degrees <= 5.0f);
}

// In 2D the height is ignored: (0, 50, 5) counts as (0, 0, 5) and gives 0°, where the full angle
// would be about 84°, and (5, 9, 5) counts as (5, 0, 5), 45° to the side. The last two cases leave
// no direction at all, one because both nodes coincide and one because nothing remains once the
// height is gone; both must read 0° and so satisfy the watcher.
INSTANTIATE_TEST_SUITE_P(
    Cases, AngleControllerTest,
    ::testing::Values(AngleCase{"ahead", Vector3(0, 0, 0), Vector3(0, 0, 5), false, 0},
                      AngleCase{"right", Vector3(0, 0, 0), Vector3(5, 0, 0), false, 90},
                      AngleCase{"behind", Vector3(0, 0, 0), Vector3(0, 0, -5), false, 180},
                      AngleCase{"turned_to_it", Vector3(0, 90, 0), Vector3(5, 0, 0), false, 0},
                      AngleCase{"high_target", Vector3(0, 0, 0), Vector3(0, 5, 5), false, 45},
                      AngleCase{"high_target_2d", Vector3(0, 0, 0), Vector3(0, 50, 5), true, 0},
                      AngleCase{"low_target_2d", Vector3(0, 0, 0), Vector3(0, -50, 5), true, 0},
                      AngleCase{"side_target_2d", Vector3(0, 0, 0), Vector3(5, 9, 5), true, 45},
                      AngleCase{"on_the_spot", Vector3(0, 0, 0), Vector3(0, 0, 0), false, 0},
                      AngleCase{"straight_above_2d", Vector3(0, 0, 0), Vector3(0, 5, 0), true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace CellsTests
