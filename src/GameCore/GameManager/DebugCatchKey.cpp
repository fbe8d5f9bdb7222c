/*
 * Polls one key every frame and raises the lost ending directly, without going through
 * InvokeEvent.
 */
#include "GameCore/GameManager/DebugCatchKey.h"

#include "GameCore/Events/GameEventManager.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"

namespace GameCore {

ENGINE_REGISTER(DebugCatchKey, "GameCore.DebugCatchKey").Base("Engine.Behaviour");

void DebugCatchKey::Fields(Engine::FieldVisitor& f) { f("key", key); }

void DebugCatchKey::Update() {
    // GetKeyDown reports the press and not the hold, so one press raises one catch.
    if (Engine::Input::GetKeyDown(key)) GameEventManager::onFinishGame.Invoke(false);
}

}  // namespace GameCore
