// What the tutorial does with the player: the scripted turn, the lesson's start and its end.
#include <cmath>

#include "GameCore/Events/GameEventManager.h"
#include "PlayerFixture.h"
#include "Tutorial/PlayerRotate.h"
#include "Tutorial/ScenarioInGame3v3.h"
#include "Tutorial/TutorialEvent.h"
#include "Tutorial/TutorialGameManager.h"
#include "Tutorial/TutorialOpenTable.h"
#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"

namespace PlayerTest {
namespace {

// Checks what the tutorial's scripts do to the player's view, crouch and match state. The tests
// create a tutorial component on a fresh object or find one in the scene, call it directly and
// then read the player, the static flags or the events it raised. Those flags and events outlive a
// test, so flags are set to a known value before use and callbacks are removed afterwards.
class TutorialTest : public PlayerFixture {
protected:
    // At 0.02 s a frame, a turn of 0.5 s takes about 25 frames, so stepping 40 leaves room for it
    // to finish.
    TutorialTest() : PlayerFixture(0.02f) {}
};

TEST_F(TutorialTest, ATimedTurnFacesThePointReportsOnceAndTheViewCarriesOnFromThere) {
    // Loaded without the input adapter, so no mouse or key input reaches the view during the turn.
    Load("", Vector3(0, 0.05f, 0), "", false);
    Settle(5);
    // To the right, 10 degrees above the eyes.
    float eyes = player->Main().camera->transform()->position().y;
    auto* target = Engine::GameObject::Create("Target")->transform();
    // The height is 5 * tan(10 degrees), about 0.88 above the eyes at a distance of 5. Seen from
    // the spawn, that is 90 degrees to the right and 10 degrees up, and looking up counts as
    // positive in LookAngles.y.
    target->set_position(Vector3(5, eyes + 5 * std::tan(10 * Engine::Mathf::Deg2Rad), 0));
    int reported = 0;
    GameCore::Action<> onCome([&] { ++reported; });
    Tutorial::TutorialEvent::OnPlayerComeToPointRotation.Subscribe(onCome);
    auto* turn = Engine::GameObject::Create("rotatePlayer")->AddComponent<Tutorial::PlayerRotate>();
    turn->Set(target, player, player->Main().camera.get(), 0.5f);
    h.Step(40);
    Tutorial::TutorialEvent::OnPlayerComeToPointRotation.UnSubscribe(onCome);
    EXPECT_EQ(reported, 1);
    // The turning object removes itself once it has reported.
    EXPECT_EQ(Engine::GameObject::Find("rotatePlayer"), nullptr);
    EXPECT_NEAR(player->LookAngles.x, 90.0f, 0.5f);
    EXPECT_NEAR(player->LookAngles.y, 10.0f, 0.5f);
    // Ten frames under the player's own look code: a target angle left over from before the turn
    // would pull the view away again.
    h.Step(10);
    EXPECT_NEAR(player->LookAngles.x, 90.0f, 0.5f);
    EXPECT_NEAR(player->LookAngles.y, 10.0f, 0.5f);
    EXPECT_NEAR(player->transform()->forward().x, 1.0f, 1e-3f);
}

TEST_F(TutorialTest, TheLessonStartsWithALevelViewAlongTheBodyAndStandsTheBodyUp) {
    Load(R"(, { "id": "tutorial", "name": "Tutorial",
               "components": [ { "type": "Tutorial.TutorialGameManager", "Player": "#player" } ] })",
         Vector3(0, 0.05f, 0), R"({ "movementSettings": { "crouchSettings": { "crouchToggle": 1 } } })", false);
    Settle(2);
    player->transform()->set_localRotation(Engine::Quaternion::Euler(0, 30, 0));
    // The body faces 30 degrees while the view is aimed at 5 and 45, so the expected 30 and 0 can
    // only come from the body's heading and a levelled view.
    player->TargetLookAngles = Vector2(5, 45);
    player->ChangeStateCrouch();
    // No frame runs between this call and the checks, so StartGame itself must have done all of
    // it.
    Engine::GameObject::Find("Tutorial")->GetComponent<Tutorial::TutorialGameManager>()->StartGame();
    EXPECT_NEAR(player->LookAngles.x, 30.0f, 1e-3f);
    // The x part is compared with itself; this line tests only that the pitch is exactly 0.
    EXPECT_EQ(player->LookAngles, Vector2(player->LookAngles.x, 0));
    // Current and target angles must agree, or smoothing would turn the view away from the new
    // heading.
    EXPECT_EQ(player->TargetLookAngles, player->LookAngles);
    EXPECT_FALSE(player->CrouchToggled());
}

TEST_F(TutorialTest, TheLastLessonHandsTheMatchBackAndTheTableReportsOncePerRun) {
    Load();
    int finished = 0;
    GameCore::Action<> onFinished([&] { ++finished; });
    GameCore::GameEventManager::onGameTutorialFinished.Subscribe(onFinished);
    GameCore::GameManager::IsStartAfterTutorial = false;
    Engine::GameObject::Create("Lesson")->AddComponent<Tutorial::ScenarioInGame3v3>()->FinishTutorial();
    EXPECT_TRUE(GameCore::GameManager::IsStartAfterTutorial);
    EXPECT_EQ(finished, 1);
    GameCore::GameEventManager::onGameTutorialFinished.UnSubscribe(onFinished);
    // Static, so it is put back for the tests that run later.
    GameCore::GameManager::IsStartAfterTutorial = false;

    int opened = 0;
    GameCore::Action<> onOpen([&] { ++opened; });
    Tutorial::TutorialEvent::PlayerOpenTable.Subscribe(onOpen);
    // This flag is what limits the report to one: the first Action sets it and the second finds it
    // set. It is static, so an earlier test could have left it on.
    Tutorial::TutorialOpenTable::isTableOpen = false;
    auto* table = Engine::GameObject::Create("Desk")->AddComponent<Tutorial::TutorialOpenTable>();
    table->Action(nullptr);
    table->Action(nullptr);
    EXPECT_EQ(opened, 1);
    Tutorial::TutorialEvent::PlayerOpenTable.UnSubscribe(onOpen);
}

// Their notes are diagnostics: the engine's error log stays clean through a turn and a desk.
TEST_F(TutorialTest, TheTurnAndTheDeskLogNoError) {
    Load("", Vector3(0, 0.05f, 0), "", false);
    Settle(2);
    // Compared as a difference, so errors logged while loading do not count.
    int errors = Engine::Debug::ErrorCount();
    auto* target = Engine::GameObject::Create("Target")->transform();
    target->set_position(Vector3(5, 1.5f, 0));
    auto* turn = Engine::GameObject::Create("rotatePlayer")->AddComponent<Tutorial::PlayerRotate>();
    turn->Set(target, player, player->Main().camera.get(), 0.1f);
    h.Step(20);
    // The first turn must be gone before the second is created, so that two do not drive the same
    // player.
    ASSERT_EQ(Engine::GameObject::Find("rotatePlayer"), nullptr);
    auto* follow = Engine::GameObject::Create("followPlayer")->AddComponent<Tutorial::PlayerRotate>();
    // A negative time and a direct call to Fix, neither of which the timed turn above uses.
    follow->Set(target, player, player->Main().camera.get(), -1.0f);
    follow->Fix();
    h.Step(2);
    Tutorial::TutorialOpenTable::isTableOpen = false;
    Engine::GameObject::Create("Desk")->AddComponent<Tutorial::TutorialOpenTable>()->Action(nullptr);
    EXPECT_EQ(Engine::Debug::ErrorCount(), errors);
}

}  // namespace
}  // namespace PlayerTest
