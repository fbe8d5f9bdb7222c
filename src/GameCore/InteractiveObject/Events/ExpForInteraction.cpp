#include "GameCore/InteractiveObject/Events/ExpForInteraction.h"

#include "GameCore/Events/GameEventManager.h"
#include "GameCore/GameManager/GameManager.h"
#include "GameCore/User/UserData.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(ExpForInteraction, "GameCore.InteractiveObject.ExpForInteraction").Base("Engine.Behaviour");

void ExpForInteraction::Fields(Engine::FieldVisitor& f) {
    f("isActive", isActive);
    f("value", value);
    f("eventType", type);  // "type" names the component in a scene
    f("got", got);
}

void ExpForInteraction::Start() {
    if (!isActive) {
        Engine::Debug::LogError("ExpForInteraction on '" + gameObject()->name() + "': no isActive");
        return;
    }
    binding_ = isActive->Cell.Bind(Tidepool::Callback<bool>(this, &ExpForInteraction::OnValue));
}

void ExpForInteraction::OnDestroy() { binding_.Dispose(); }

void ExpForInteraction::OnValue(bool v) {
    if (v != value || got) return;
    UserData* user = UserData::Instance();
    const int exp = user ? user->GetGameEventExp(type) : 0;
    got = true;
    GameEventManager::onCollectResource.Invoke(Res::TypeEnum::EXP, exp * GameManager::ExpMultiplier());
}

}  // namespace GameCore::InteractiveObject
