/*
 * Grants an authored amount on the base class's signal, provided that isGet is unset and the
 * user's stored experience is within the limit. The multiplied amount goes out as a collected
 * resource.
 */
#include "GameCore/InteractiveObject/Events/ExpOnceForInteraction.h"

#include "GameCore/Events/GameEventManager.h"
#include "GameCore/GameManager/GameManager.h"
#include "GameCore/User/UserData.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(ExpOnceForInteraction, "GameCore.InteractiveObject.ExpOnceForInteraction").Base("Engine.Behaviour");

void ExpOnceForInteraction::Fields(Engine::FieldVisitor& f) {
    ExpGrantOnCell::Fields(f);
    f("exp", exp);
    f("expLimit", expLimit);
    f("isGet", isGet);
}

void ExpOnceForInteraction::OnReached() {
    if (isGet) return;
    // With expLimit 100, a stored 100 still grants and 101 does not. isGet stays false on refusal,
    // so a later signal is tested again.
    if (UserData::res().Get(Res::TypeEnum::EXP).Value > expLimit) return;
    isGet = true;
    GameEventManager::onCollectResource.Invoke(Res::TypeEnum::EXP, exp * GameManager::ExpMultiplier());
    // The plain amount is taken off: exp 50 at multiplier 2 sends 100 and subtracts 50.
    GameManager::ExpNoMultiplier -= exp;
}

}  // namespace GameCore::InteractiveObject
