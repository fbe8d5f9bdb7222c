/*
 * Feeds the animator from the character's movement each frame and passes the states' requests and
 * the animation's events through. Update compares the height with the previous frame to tell the
 * stairs direction, and picks one of two move speeds from the velocity. It needs a Character on
 * this object or a parent, found once in Awake.
 */
#include "GameCore/Bot/BotAnimController.h"

#include "GameCore/Audio/AudioManager.h"
#include "GameCore/Bot/Character.h"
#include "GameCore/Bot/CharacterSteps.h"
#include "UI/InGame/CaughtBloodSplashes.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace Character {

ENGINE_REGISTER(BotAnimController, "Character.BotAnimController")
    .Base("Engine.Behaviour")
    .Op("AnimationActionEvent", &BotAnimController::AnimationActionEvent)
    .Op("PlayKillingSound", &BotAnimController::PlayKillingSound);

void BotAnimController::Fields(Engine::FieldVisitor& f) { f("_animator", _animator); }

void BotAnimController::Awake() { _character.Reset(GetComponentInParent<Character>()); }

void BotAnimController::Update() {
    auto* a = _animator.get();
    Character* c = _character.get();
    if (!a || !c) return;
    Engine::Vector3 at = c->transform()->position();
    // The first frame has no earlier height to compare, so it counts as no rise.
    float rise = hasLastPosition_ ? at.y - _lastPosition.y : 0.0f;
    _lastPosition = at;
    hasLastPosition_ = true;
    int stairs = 0;
    // Only a falling height gives -1; standing still or level on stairs gives 1.
    if (c->IsAgentOnArea("Stairs")) stairs = rise < 0 ? -1 : 1;
    if (a->HasParameter("StairsDirection")) a->SetInteger("StairsDirection", stairs);
    // Exactly 3 m/s still counts as walking and gives 1.5; anything faster gives 2.5.
    if (a->HasParameter("MoveSpeed"))
        a->SetFloat("MoveSpeed", c->Velocity().magnitude() > kRunVelocity ? kRunMoveSpeed : kWalkMoveSpeed);
}

void BotAnimController::SetTrigger(const std::string& name) {
    if (auto* a = _animator.get()) a->SetTrigger(name);
}

void BotAnimController::SetBool(const std::string& name, bool value) {
    if (auto* a = _animator.get()) a->SetBool(name, value);
}

void BotAnimController::SetFloat(const std::string& name, float value) {
    if (auto* a = _animator.get()) a->SetFloat(name, value);
}

void BotAnimController::SetInt(const std::string& name, int value) {
    if (auto* a = _animator.get()) a->SetInteger(name, value);
}

void BotAnimController::SetSpeed(float speed) {
    if (auto* a = _animator.get()) a->set_speed(speed);
}

void BotAnimController::Freeze(bool freeze) { SetSpeed(freeze ? 0.0f : 1.0f); }

bool BotAnimController::IsPlaying(const std::string& stateName) {
    auto* a = _animator.get();
    if (!a) return false;
    Engine::AnimatorStateInfo current = a->GetCurrentAnimatorStateInfo(0);
    Engine::AnimatorStateInfo next = a->GetNextAnimatorStateInfo(0);
    // A current state at 0.6 counts as playing while next stands at 0, but not once next has
    // reached 0.1, even if both have this name.
    if (current.IsName(stateName)) return current.normalizedTime < 1 && next.normalizedTime <= 0;
    return !next.empty() && next.IsName(stateName);
}

void BotAnimController::AnimationActionEvent(const std::string& action) {
    if (action == "FootStep")
        GameCore::CharacterSteps::OnBotFootStep.Invoke();
    else if (action == "HitPlayer")
        GameCore::UI::InGame::CaughtBloodSplashes::OnHitPlayer.Invoke();
}

void BotAnimController::PlayKillingSound(const std::string& soundId) {
    GameCore::PlaySettings s(soundId, GameCore::SoundCategory::Bot);
    // Passes the bot's transform along as the sound's initiator.
    s.initiator.Reset(transform());
    GameCore::AudioManager::Play(s);
}

}  // namespace Character
