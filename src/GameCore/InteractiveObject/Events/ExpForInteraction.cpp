/*
 * Handles the base class's signal by looking up the experience for type in the user data and
 * sending it, multiplied, as a collected resource. The got flag is also a scene field, so a
 * component loaded with it true grants nothing.
 */
#include "GameCore/InteractiveObject/Events/ExpForInteraction.h"

#include "GameCore/Events/GameEventManager.h"
#include "GameCore/GameManager/GameManager.h"
#include "GameCore/User/UserData.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(ExpForInteraction, "GameCore.InteractiveObject.ExpForInteraction").Base("Engine.Behaviour");

void ExpForInteraction::Fields(Engine::FieldVisitor& f) {
    ExpGrantOnCell::Fields(f);
    f("eventType", type);  // "type" names the component in a scene
    f("got", got);
}

void ExpForInteraction::OnReached() {
    if (got) return;
    UserData* user = UserData::Instance();
    const int exp = user ? user->GetGameEventExp(type) : 0;
    // Set before the event goes out, so a listener that triggers the cell again cannot cause a
    // second grant.
    got = true;
    GameEventManager::onCollectResource.Invoke(Res::TypeEnum::EXP, exp * GameManager::ExpMultiplier());
}

}  // namespace GameCore::InteractiveObject
