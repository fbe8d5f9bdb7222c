#include "GameCore/InteractiveObject/Events/ExpOnceForInteraction.h"

#include "GameCore/Events/GameEventManager.h"
#include "GameCore/GameManager/GameManager.h"
#include "GameCore/User/UserData.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(ExpOnceForInteraction, "GameCore.InteractiveObject.ExpOnceForInteraction").Base("Engine.Behaviour");

void ExpOnceForInteraction::Fields(Engine::FieldVisitor& f) {
    f("isActive", isActive);
    f("value", value);
    f("exp", exp);
    f("expLimit", expLimit);
    f("isGet", isGet);
}

void ExpOnceForInteraction::Start() {
    if (!isActive) {
        Engine::Debug::LogError("ExpOnceForInteraction on '" + gameObject()->name() + "': no isActive");
        return;
    }
    binding_ = isActive->Cell.Bind(Tidepool::Callback<bool>(this, &ExpOnceForInteraction::OnValue));
}

void ExpOnceForInteraction::OnDestroy() { binding_.Dispose(); }

void ExpOnceForInteraction::OnValue(bool v) {
    if (v != value || isGet) return;
    if (UserData::res().Get(Res::TypeEnum::EXP).Value > expLimit) return;
    isGet = true;
    GameEventManager::onCollectResource.Invoke(Res::TypeEnum::EXP, exp * GameManager::ExpMultiplier());
    GameManager::ExpNoMultiplier -= exp;
}

}  // namespace GameCore::InteractiveObject
