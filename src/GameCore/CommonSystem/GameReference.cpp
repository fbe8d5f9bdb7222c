/*
 * Finds and keeps the one live GameReference, and runs the application's start-up steps from its
 * Awake. Inst answers from the shared _inst and falls back to a lookup by object name, and Awake
 * relies on that lookup to decide whether this component is the one to keep.
 */
#include "GameCore/CommonSystem/GameReference.h"

#include "Amble/Player.h"
#include "GameCore/GameManager/GameManager.h"
#include "GameCore/Settings/GameSettings.h"
#include "GameCore/Shop/PurchaseController.h"
#include "engine/app/Application.h"
#include "engine/core/Asset.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore {

ENGINE_REGISTER(GameReference, "GameCore.GameReference").Base("Engine.Behaviour");

void GameReference::Fields(Engine::FieldVisitor& f) {
    f("audioManager", audioManager);
    f("buffsConfig", buffsConfig);
}

GameReference* GameReference::Inst() {
    if (_inst) return _inst.get();
    if (!Engine::Runtime::Current()) return nullptr;
    if (Engine::GameObject* go = Engine::GameObject::Find("GameReference"))
        _inst.Reset(go->GetComponent<GameReference>());
    return _inst.get();
}

Amble::Player* GameReference::Player() const {
    // Asked anew on each call and not cached, so the answer follows the current match.
    GameManager* manager = GameManager::Instance();
    return manager ? manager->Player.get() : nullptr;
}

void GameReference::Awake() {
    // A surplus copy leaves before the steps below, so purchases, frame rate and quality are not
    // set up again by it.
    if (Inst() != this) {
        Engine::Object::Destroy(gameObject());
        return;
    }
    Engine::Object::DontDestroyOnLoad(gameObject());
    PurchaseController::Init();
    Engine::Application::set_targetFrameRate(30);
    // The first use of the settings also loads the stored sensitivity and the start language.
    GameSettings::ApplyStartQuality();
}

}  // namespace GameCore
