/*
 * Registers the lesson with FinishTutorial as an operation that can be found by name.
 */
#include "Tutorial/ScenarioInGame3v3.h"

#include "GameCore/Events/GameEventManager.h"
#include "GameCore/GameManager/GameManager.h"
#include "engine/core/TypeRegistry.h"

namespace Tutorial {

ENGINE_REGISTER(ScenarioInGame3v3, "Tutorial.ScenarioInGame3v3")
    .Base("Tutorial.Scenario")
    .Op("FinishTutorial", &ScenarioInGame3v3::FinishTutorial);

void ScenarioInGame3v3::FinishTutorial() {
    // Set before the event is raised, so that its listeners already find the flag true.
    GameCore::GameManager::IsStartAfterTutorial = true;
    GameCore::GameEventManager::onGameTutorialFinished.Invoke();
}

}  // namespace Tutorial
