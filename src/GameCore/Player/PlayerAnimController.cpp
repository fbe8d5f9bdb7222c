/*
 * Runs one scripted animation from start to finish. Play moves the player under a lazily created
 * root object, enters animation mode and starts the animator; LateUpdate then watches layer 0 each
 * frame and calls EndAnimation, which undoes those steps and raises OnExitAnimation. The name in
 * playing_ and the isPlaying_ flag link the start to the later check, and _animModeWasEnabled
 * records whether Play itself has a mode change to undo.
 */
#include "GameCore/Player/PlayerAnimController.h"

#include "Amble/BobModule.h"
#include "Amble/Player.h"
#include "GameCore/GameManager/GameManager.h"
#include "UI/Adapter/AdaptersConfig.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CharacterController.h"

namespace GameCore {

ENGINE_REGISTER(PlayerAnimController, "GameCore.PlayerAnimController").Base("Engine.Behaviour");

void PlayerAnimController::Awake() {
    _animator.Reset(GetComponent<Engine::Animator>());
    _player.Reset(GetComponent<Amble::Player>());
    _characterController.Reset(GetComponent<Engine::CharacterController>());
}

// Parent for the animation root and for the player after an animation: the GameManager's
// transform, or null when there is no manager.
Engine::Transform* PlayerAnimController::MatchRoot() const {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->transform() : nullptr;
}

void PlayerAnimController::Play(Engine::Transform* start, const std::string& name) {
    // The root is made on the first call and reused by later ones, so only its pose changes from
    // one animation to the next. A null start leaves it where the last animation put it.
    if (!_animTransform) {
        auto* root = Engine::GameObject::Create("AnimationRoot");
        root->transform()->SetParent(MatchRoot(), false);
        _animTransform.Reset(root->transform());
    }
    Engine::Transform* root = _animTransform.get();
    if (start) root->SetPositionAndRotation(start->position(), start->rotation());
    transform()->SetParent(root, true);
    SwitchAnimationModeOn();
    playing_ = name;
    // A state machine added after this component was created is taken now.
    if (!_animator) _animator.Reset(GetComponent<Engine::Animator>());
    // The animator is enabled here and disabled again in EndAnimation, so it runs only for the
    // length of a scripted animation that ends normally.
    if (Engine::Animator* a = _animator.get()) {
        a->set_enabled(true);
        a->Play(name, 0, 0.0f);
    }
    isPlaying_ = true;
}

void PlayerAnimController::Play(const std::string& name) {
    // The helper point is also created once and then moved to the player's current pose on each
    // call.
    if (!startTransformPoint) {
        auto* point = Engine::GameObject::Create("StartAnimPoint");
        startTransformPoint.Reset(point->transform());
    }
    Engine::Transform* point = startTransformPoint.get();
    point->SetPositionAndRotation(transform()->position(), transform()->rotation());
    Play(point, name);
}

void PlayerAnimController::LateUpdate() {
    Engine::Animator* a = _animator.get();
    if (!isPlaying_ || !a || !a->isActiveAndEnabled()) return;
    // A state the state machine lacks never ends: the player gets his control back at once.
    if (!a->HasState(0, Engine::Animator::StringToHash(playing_))) {
        EndAnimation();
        return;
    }
    // The name check matters because the animator may still report an earlier state, whose time
    // could already be past the limit. With the right state, 0.98 keeps playing and 0.99 ends it.
    Engine::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    // The state asked for, once the state machine has taken it and run it to its end.
    if (info.IsName(playing_) && info.normalizedTime >= kEndTime) EndAnimation();
}

void PlayerAnimController::EndAnimation() {
    transform()->SetParent(MatchRoot(), true);
    if (Amble::Player* p = _player.get()) p->ApplyCurrentCameraDirection();
    if (Engine::Animator* a = _animator.get()) a->set_enabled(false);
    SwitchAnimationModeOff();
    // Cleared before the event is raised, so a handler that calls Play again keeps its new
    // animation marked as playing.
    isPlaying_ = false;
    OnExitAnimation.Invoke();
}

void PlayerAnimController::SwitchAnimationModeOn() {
    // If other code already turned the mode on, the flag stays false and the Player component is
    // left alone; SwitchAnimationModeOff then returns early too. A second Play during the first
    // finds the flag still true, so its end restores control.
    if (_animationMode) return;
    set_AnimationMode(true);
    _animModeWasEnabled = true;
    if (Amble::Player* p = _player.get()) p->set_enabled(false);
}

void PlayerAnimController::SwitchAnimationModeOff() {
    if (!_animModeWasEnabled) return;
    set_AnimationMode(false);
    _animModeWasEnabled = false;
    if (Amble::Player* p = _player.get()) p->set_enabled(true);
}

void PlayerAnimController::set_AnimationMode(bool value) {
    _animationMode = value;
    if (Engine::CharacterController* cc = _characterController.get()) cc->set_enabled(!value);
    if (auto* adapters = UI::Adapter::AdaptersConfig::Inst()) adapters->set_ControlEnabled(!value);
    SetBobModule(!value);
}

void PlayerAnimController::SetBobModule(bool enabled) {
    if (auto* bob = gameObject()->GetComponent<Amble::BobModule>()) bob->set_Enabled(enabled);
}

}  // namespace GameCore
