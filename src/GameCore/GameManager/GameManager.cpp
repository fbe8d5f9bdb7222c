#include "GameCore/GameManager/GameManager.h"

#include "Amble/Player.h"
#include "GameCore/CommonSystem/GameLoadManager.h"
#include "GameCore/InteractiveObject/ActionCamera.h"
#include "UI/InGame/UIHand.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore {

ENGINE_REGISTER(GameManager, "GameCore.GameManager").Base("Engine.Behaviour");

void GameManager::Fields(Engine::FieldVisitor& f) {
    f("Player", Player);
    f("ActionCamera", ActionCamera);
    f("PlayerHand", PlayerHand);
    f("SpeedMultiplier", SpeedMultiplier);
}

GameManager* GameManager::Instance() {
    if (instance_) return instance_.get();
    if (!Engine::Runtime::Current()) return nullptr;
    if (Engine::GameObject* go = Engine::GameObject::Find("GameManager"))
        instance_.Reset(go->GetComponent<GameManager>());
    // Found anew: whoever waits for the match controller may go on.
    if (instance_) GameLoadManager::MarkLoaded(GameLoadManager::GameElements::GameManager);
    return instance_.get();
}

}  // namespace GameCore
