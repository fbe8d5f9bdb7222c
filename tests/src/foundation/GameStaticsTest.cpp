#include <gtest/gtest.h>

#include "GameCore/Events/GameEventManager.h"
#include "GameCore/Statics/GameStatics.h"
#include "Tutorial/TutorialEvent.h"
#include "UI/Adapter/InputManager.h"
#include "engine/core/StaticResets.h"

namespace {

// The harness and every test program reset through the engine's registry: the game's reset is in it.
TEST(GameStatics, AreRegisteredWithTheEngine) { EXPECT_GE(Engine::StaticResets::Count(), 1u); }

TEST(GameStatics, ResetReturnsFlagsValuesAndEventsToTheirFirstState) {
    InputManager::HorizontalMovement = false;
    InputManager::SetMouseInput(Engine::Vector2(3, 4));
    int raised = 0;
    GameCore::GameEventManager::OnPlayerSpawn.Subscribe([&raised] { ++raised; });
    Tutorial::TutorialEvent::StartScenario.Subscribe([&raised] { ++raised; });

    Engine::StaticResets::ResetAll();

    EXPECT_TRUE(InputManager::HorizontalMovement);
    EXPECT_EQ(InputManager::MouseInput(), Engine::Vector2(0, 0));
    GameCore::GameEventManager::OnPlayerSpawn.Invoke();
    Tutorial::TutorialEvent::StartScenario.Invoke();
    EXPECT_EQ(raised, 0);
}

}  // namespace
