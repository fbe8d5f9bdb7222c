#include "GameCore/Bot/BotAnimController.h"

#include "GameCore/Bot/Character.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/GameObject.h"

namespace Character {

ENGINE_REGISTER(BotAnimController, "Character.BotAnimController").Base("Engine.Behaviour");

void BotAnimController::Fields(Engine::FieldVisitor& f) { f("_animator", _animator); }

void BotAnimController::Awake() { _character.Reset(GetComponentInParent<Character>()); }

void BotAnimController::SetTrigger(const std::string& name) {
    if (auto* a = _animator.get()) a->SetTrigger(name);
}

void BotAnimController::SetBool(const std::string& name, bool value) {
    if (auto* a = _animator.get()) a->SetBool(name, value);
}

void BotAnimController::SetSpeed(float speed) {
    if (auto* a = _animator.get()) a->set_speed(speed);
}

void BotAnimController::Freeze(bool freeze) { SetSpeed(freeze ? 0.0f : 1.0f); }

bool BotAnimController::IsPlaying(const std::string& stateName) {
    auto* a = _animator.get();
    return a && a->GetCurrentAnimatorStateInfo(0).IsName(stateName);
}

}  // namespace Character
