/*
 * Carries the player into and out of a hiding place and lets the bot open it. Each way has two
 * halves: the tap starts the first, and the end of the player's scripted animation, reported by
 * OnExitAnimation, runs the second. Entering plays its animation at once, while leaving waits
 * until the blackout has opened. _playerInside decides which way a tap goes and which variant of
 * the open and close clips is played, so the point at which it changes matters in every step.
 */
#include "GameCore/HideAndSeek/HideObject.h"

#include <stdexcept>
#include <typeinfo>

#include "Amble/BobModule.h"
#include "Amble/FootstepController.h"
#include "Amble/Player.h"
#include "GameCore/Audio/AudioManager.h"
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/GameManager/GameManager.h"
#include "GameCore/HideAndSeek/HideObjectsController.h"
#include "GameCore/HideAndSeek/MouseRotateAround.h"
#include "GameCore/HideAndSeek/PlayerHiddenMark.h"
#include "GameCore/InteractiveObject/VisualInteraction.h"
#include "GameCore/Player/PlayerAnimController.h"
#include "GameCore/Tools/Extensions.h"
#include "GameCore/User/SaveManager.h"
#include "UI/Adapter/AdaptersConfig.h"
#include "UI/BlackOut/UIBlackOut.h"
#include "UI/Core/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CharacterController.h"

namespace GameCore {

ENGINE_REGISTER(HideObject, "GameCore.HideObject").Base("Engine.Behaviour");

using UI::ScreenStateEnum;
using UI::UIManager;
using UI::Adapter::AdaptersConfig;

void HideObject::Fields(Engine::FieldVisitor& f) {
    f("hidePlacement", hidePlacement);
    f("locationType", locationType);
    f("_canClickOnObj", _canClickOnObj);
    f("_enterState", _enterState);
    f("_exitState", _exitState);
    f("OpenAnim", OpenAnim);
    f("OpenAnimPlayerInside", OpenAnimPlayerInside);
    f("ExitAnim", ExitAnim);
    f("ExitAnimPlayerInside", ExitAnimPlayerInside);
    f("mouseRotateAround", mouseRotateAround);
    f("LookingOnBot", LookingOnBot);
    f("killingAnimState", killingAnimState);
    f("botAnimSettings", botAnimSettings);
    f("searchPoint", searchPoint);
}

void HideObject::set_CanClickOnObj(BoolCellContainer* c) { _canClickOnObj.Reset(c); }

void HideObject::Awake() { _visualInteraction.Reset(GetComponent<InteractiveObject::VisualInteraction>()); }

void HideObject::Start() {
    if (auto* v = _visualInteraction.get()) v->SetValue(_enterState.VisualInfo);
    _animator.Reset(GetComponent<Engine::Animator>());
    // The animator rests until PlayClip needs it, so the object does not run its default state on
    // its own.
    if (auto* a = _animator.get()) a->set_enabled(false);
    HideObjectsController* controller = HideObjectsController::Inst();
    // A place that is not registered could never be picked for the bot, so a scene without the
    // controller fails loudly here. The controller publishes itself in its Awake, ahead of this
    // Start.
    if (!controller) throw std::logic_error("HideObject: no HideObjectsController in the scene");
    controller->AddHideObject(locationType, this);
}

void HideObject::OnDestroy() {
    // The cached reference is used, not PlayerAnim(), so that destruction starts no new lookup.
    // Either handler may still be waiting for an animation to end, and both are bound to this
    // object, so both are removed.
    if (auto* anim = _playerAnim.get()) {
        anim->OnExitAnimation.UnSubscribe(GameCore::Action<>(this, &HideObject::OnEnterAnimationEnd));
        anim->OnExitAnimation.UnSubscribe(GameCore::Action<>(this, &HideObject::OnExitAnimationEnd));
    }
}

Amble::Player* HideObject::MatchPlayer() const {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->Player.get() : nullptr;
}

// Only a successful lookup is kept; as long as there is no player or no such component, each call
// tries again.
PlayerAnimController* HideObject::PlayerAnim() {
    if (!_playerAnim)
        if (Amble::Player* p = MatchPlayer()) _playerAnim.Reset(p->GetComponent<PlayerAnimController>());
    return _playerAnim.get();
}

void HideObject::PlayClip(const std::string& state) {
    Engine::Animator* a = _animator.get();
    // An empty state name means that the place has no clip for this moment, and the animator is
    // left as it is.
    if (!a || state.empty()) return;
    a->set_enabled(true);
    a->Play(state);
}

void HideObject::PlayOpen() {
    // The inside variant needs both the player inside and a name set for it; otherwise the common
    // clip is played. Callers rely on the flag's value at the call: both animation methods open
    // before they change it.
    PlayClip(_playerInside && !OpenAnimPlayerInside.empty() ? OpenAnimPlayerInside : OpenAnim);
}

void HideObject::PlayClose() {
    PlayClip(_playerInside && !ExitAnimPlayerInside.empty() ? ExitAnimPlayerInside : ExitAnim);
}

void HideObject::ResetHideObject() {
    if (!_playerInside) return;
    // Cleared before closing, so that PlayClose takes the clip of an empty place.
    _playerInside = false;
    PlayClose();
}

void HideObject::Action(Engine::GameObject* initiator) {
    if (initiator && !initiator->CompareTag("Player")) {
        OpenByBot();
        return;
    }
    if (_playerInside)
        ExitPlayer();
    else
        EnterPlayer();
}

void HideObject::SetBob(bool enabled) {
    if (Amble::Player* p = MatchPlayer())
        for (Amble::PlayerModule* m : p->Modules())
            if (m && typeid(*m) == typeid(Amble::BobModule)) m->set_enabled(enabled);
}

void HideObject::SetPlayerCollider(bool enabled) {
    if (Amble::Player* p = MatchPlayer())
        if (Engine::CharacterController* c = p->Controller()) c->set_enabled(enabled);
}

namespace {
void SetFootsteps(Amble::Player* p, bool playable) {
    if (!p) return;
    if (auto* steps = p->GetComponent<Amble::FootstepController>()) steps->SetPlayable(playable);
}
void PlaySound(const std::string& id) {
    if (!id.empty()) AudioManager::Play(PlaySettings(id, SoundCategory::Interactive));
}
UI::UIBlackOutSettings Blackout(const HideState& state) {
    UI::UIBlackOutSettings s;
    s.TimeOpen = s.TimeClose = state.TimeActionBlackout;
    s.TimePause = state.TimeWaitClouseBlackout;
    return s;
}
}  // namespace

// The mark and OnHide come after PlayEnterAnimation, so subscribers find _playerInside already
// true and the mark already on the player. Without an animator the whole entry,
// OnEnterAnimationEnd included, has run before they are told.
void HideObject::EnterPlayer() {
    PreAction();
    if (auto* v = _visualInteraction.get()) v->set_enabled(false);
    UIManager::OpenScreen(ScreenStateEnum::None);
    PlayEnterAnimation();
    PlaySound(_enterState.soundId);
    Amble::Player* p = MatchPlayer();
    if (p && p->IsCrouching()) p->ForceChangeCrouchState();
    if (p) Extensions::AddMissingComponent<PlayerHiddenMark>(p->gameObject())->Set(this);
    OnHide.Invoke(this, true);
}

void HideObject::PlayEnterAnimation() {
    bool animated = false;
    if (PlayerAnimController* anim = PlayerAnim()) {
        anim->Play(_enterState.StartAnimPoint.get(), _enterState.PlayerAnimName);
        anim->OnExitAnimation.Subscribe(GameCore::Action<>(this, &HideObject::OnEnterAnimationEnd));
        // A PlayerAnimController alone is not enough: without an animator behind it no end of the
        // animation would be reported.
        animated = anim->animator() != nullptr;
    }
    PlayOpen();
    UI::UIBlackOut::SetBlackOut(Blackout(_enterState));
    // Set after PlayOpen, which must still see the player outside, and before OnEnterAnimationEnd,
    // whose PlayClose must see him inside.
    _playerInside = true;
    if (auto* v = _visualInteraction.get()) v->set_enabled(false);
    // A player without a state machine for his scripted animations would wait for their end
    // for ever: the transition ends at once.
    if (!animated) {
        if (Amble::Player* p = MatchPlayer()) p->set_enabled(true);
        OnEnterAnimationEnd();
    }
}

// Second half of entering, reached from the event or directly from PlayEnterAnimation. It
// unsubscribes first, so that it runs once per entry; on the direct path this also drops the
// subscription made just before.
void HideObject::OnEnterAnimationEnd() {
    PlayerAnimController* anim = PlayerAnim();
    if (anim) anim->OnExitAnimation.UnSubscribe(GameCore::Action<>(this, &HideObject::OnEnterAnimationEnd));
    Amble::Player* p = MatchPlayer();
    if (anim) anim->set_AnimationMode(true);
    SetFootsteps(p, false);
    PlayClose();
    if (auto* r = mouseRotateAround.get()) r->EnableRotate(true);
    if (auto* adapters = AdaptersConfig::Inst()) adapters->SetAdapter(AdaptersConfig::Adapters::HideAndSeek);
    if (auto* v = _visualInteraction.get()) {
        // From here on the place offers the way out, and OnExitAnimationEnd puts the entry's
        // visuals back.
        v->SetValue(_exitState.VisualInfo);
        v->set_enabled(true);
    }
    UIManager::OpenScreen(SaveManager::IsFinishGameTutorial() ? ScreenStateEnum::InGameHideAndSeek
                                                              : ScreenStateEnum::TutorialHide);
    EnterAnimationOver();
    // Controls back through the hide-and-seek adapter; the steps stay silent for the way out.
    if (anim) anim->set_AnimationMode(false);
    SetFootsteps(p, true);
    SetFootsteps(p, false);
    SetBob(false);
    // Speed gathered on the way in is dropped, so it is not left over for when the player can move
    // again.
    if (p) p->ResetVelocity();
    SetPlayerCollider(false);
}

// First half of leaving. The player stops counting as hidden here, when the mark goes and OnHide
// reports false, although _playerInside stays true until PlayExitAnimation has run behind the
// blackout.
void HideObject::ExitPlayer() {
    PreAction();
    if (auto* v = _visualInteraction.get()) v->set_enabled(false);
    UIManager::OpenScreen(ScreenStateEnum::None);
    UI::UIBlackOutSettings s = Blackout(_exitState);
    // The rest of the exit hangs on this callback, so the move to the exit animation's start point
    // happens under a dark screen.
    s.OnOpened = GameCore::Action<>(this, &HideObject::PlayExitAnimation);
    UI::UIBlackOut::SetBlackOut(s);
    PlaySound(_exitState.soundId);
    if (Amble::Player* p = MatchPlayer())
        if (auto* mark = p->GetComponent<PlayerHiddenMark>()) mark->DestroyObject();
    OnHide.Invoke(this, false);
}

void HideObject::PlayExitAnimation() {
    bool animated = false;
    if (PlayerAnimController* anim = PlayerAnim()) {
        anim->Play(_exitState.StartAnimPoint.get(), _exitState.PlayerAnimName);
        anim->OnExitAnimation.Subscribe(GameCore::Action<>(this, &HideObject::OnExitAnimationEnd));
        animated = anim->animator() != nullptr;
    }
    PlayOpen();
    // The reverse of entering: PlayOpen above still took the inside clip, and PlayClose in
    // OnExitAnimationEnd will take the one for an empty place.
    _playerInside = false;
    if (auto* v = _visualInteraction.get()) v->set_enabled(false);
    // With no animator to finish the scene, animation mode is ended and the player enabled here
    // before the second half runs.
    if (!animated) {
        if (PlayerAnimController* anim = PlayerAnim()) anim->set_AnimationMode(false);
        if (Amble::Player* p = MatchPlayer()) p->set_enabled(true);
        OnExitAnimationEnd();
    }
}

// Undoes what OnEnterAnimationEnd set up: step sounds, bob, collider, sideways view, input adapter
// and visuals. Anything added there that changes the player's state needs its counterpart here.
void HideObject::OnExitAnimationEnd() {
    if (PlayerAnimController* anim = PlayerAnim())
        anim->OnExitAnimation.UnSubscribe(GameCore::Action<>(this, &HideObject::OnExitAnimationEnd));
    SetFootsteps(MatchPlayer(), true);
    SetBob(true);
    PlayClose();
    SetPlayerCollider(true);
    if (auto* r = mouseRotateAround.get()) r->EnableRotate(false);
    if (auto* adapters = AdaptersConfig::Inst()) adapters->ResetAdapter();
    if (auto* v = _visualInteraction.get()) {
        v->SetValue(_enterState.VisualInfo);
        v->set_enabled(true);
    }
    UIManager::OpenScreen(SaveManager::IsFinishGameTutorial() ? ScreenStateEnum::InGame
                                                              : ScreenStateEnum::TutorialInventory);
    ExitAnimationOver();
}

// With the player inside, his view control and hiding input are taken away and animation mode
// holds him, while an empty place only opens. _playerInside, the mark and OnHide are not touched,
// so PlayOpen takes the inside clip and the place stays occupied until ResetHideObject or an exit
// clears it.
void HideObject::OpenByBot() {
    PreAction();
    if (_playerInside) {
        if (auto* r = mouseRotateAround.get()) r->EnableRotate(false);
        if (auto* adapters = AdaptersConfig::Inst()) adapters->ResetAdapter();
        if (PlayerAnimController* anim = PlayerAnim()) anim->set_AnimationMode(true);
        SetFootsteps(MatchPlayer(), false);
    }
    PlayOpen();
}

}  // namespace GameCore
