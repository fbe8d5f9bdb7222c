/*
 * Runs a keypad that the player steps up to, types on and leaves. Action toggles between the two:
 * the first call starts the approach, the next the move-away, whose end arrives in OnMoveAwayEnd.
 * While _playerInvolved holds, Update turns a released pointer into a key press, and the key calls
 * back into ButtonAction, ButtonClear or ButtonEnter. The right code sets solved_, fires the
 * object's InteractionEvent and leaves through the same Action.
 */
#include "GameCore/InteractiveObject/Button/DisplayCode/InteractiveKeybord.h"

#include <stdexcept>

#include "Amble/FootstepController.h"
#include "Amble/Player.h"
#include "GameCore/Audio/AudioManager.h"
#include "GameCore/Audio/PlaySettings.h"
#include "GameCore/GameManager/GameManager.h"
#include "GameCore/InteractiveObject/Button/DisplayCode/InteractiveButton.h"
#include "GameCore/InteractiveObject/Events/InteractionEvent.h"
#include "GameCore/InteractiveObject/VisualInteraction.h"
#include "GameCore/Player/PlayerAnimController.h"
#include "UI/Core/UIManager.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace GameCore::InteractiveObject::Button::DisplayCode {

ENGINE_REGISTER(InteractiveKeybord, "GameCore.InteractiveObject.Button.DisplayCode.InteractiveKeybord").Base("Engine.Behaviour");

namespace {
constexpr Engine::Color kBlack{0, 0, 0, 1};
void PlayButtonSound(const std::string& id) { AudioManager::Play(PlaySettings(id, SoundCategory::Interactive)); }
// Null without a game manager or a player; callers test for it, so the keypad still runs without a
// player.
Amble::Player* MatchPlayer() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->Player.get() : nullptr;
}
void SetFootsteps(bool playable) {
    if (Amble::Player* p = MatchPlayer())
        if (auto* steps = p->GetComponent<Amble::FootstepController>()) steps->SetPlayable(playable);
}
}  // namespace

void InteractiveKeybord::Fields(Engine::FieldVisitor& f) {
    f("_properties", _properties);
    f("_canClickonObj", _canClickonObj);
    f("isActive", isActive);
    f("_text", _text);
    f("_display", _display);
    f("closestStarter", closestStarter);
    f("_timeShowSignal", _timeShowSignal);
    f("Keys", Keys);
    f("maxCharcter", maxCharcter);
    f("_code", _code);
}

void InteractiveKeybord::Awake() {
    // A keypad that cannot be solved or selected, or a key list with holes, is an authoring fault.
    const std::string who = "InteractiveKeybord '" + gameObject()->name() + "': ";
    // ButtonEnter fires this event when the code is right; without it a solved keypad would have
    // no such effect.
    if (!GetComponent<InteractionEvent>()) throw std::runtime_error(who + "no InteractionEvent on its object");
    if (!GetComponent<Engine::Collider>()) throw std::runtime_error(who + "no collider on its object");
    for (auto& key : Keys)
        if (!key) throw std::runtime_error(who + "a key of Keys is missing");
}

void InteractiveKeybord::Start() {
    // Until a key knows its keypad, its press animates but has no effect.
    for (auto& key : Keys)
        if (key) key->SetKeybord(this);
    SetTyped("");
    SetDisplay(kBlack);
    // Must come before SetPrompt, which does nothing while _visualInteraction is unset.
    _visualInteraction.Reset(GetComponent<VisualInteraction>());
    SetPrompt(_properties._sleep);
}

void InteractiveKeybord::OnDestroy() {
    // Uses the remembered controller, not PlayerAnim(), because the subscription sits on that one
    // even if the player has changed since.
    if (auto* anim = subscribedAnim_.get()) anim->OnExitAnimation.UnSubscribe(GameCore::Action<>(this, &InteractiveKeybord::OnMoveAwayEnd));
    subscribedAnim_.Reset(nullptr);
}

PlayerAnimController* InteractiveKeybord::PlayerAnim() const {
    Amble::Player* p = MatchPlayer();
    return p ? p->GetComponent<PlayerAnimController>() : nullptr;
}

void InteractiveKeybord::SetPrompt(const VisualObjectInformation& info) {
    if (!_visualInteraction) return;
    _visualInteraction->Name = info.Name;
    _visualInteraction->IconType = info.IconType;
}

std::string InteractiveKeybord::Typed() const { return typed_; }
// typed_ is what gets compared and _text only mirrors it, so the keypad works without a text
// element.
void InteractiveKeybord::SetTyped(const std::string& text) {
    typed_ = text;
    if (_text) _text->set_text(text);
}
void InteractiveKeybord::SetDisplay(const Engine::Color& c) {
    if (_display) _display->set_color(c);
}

void InteractiveKeybord::SetTargetCode(const std::string& code) {
    _code = code;
    // The typing limit follows the code's length: "3081" allows 4 characters. Text already typed
    // stays.
    maxCharcter = static_cast<int>(code.size());
}

void InteractiveKeybord::Action(Engine::GameObject*) {
    PlayerAnimController* anim = PlayerAnim();
    if (!_playerInvolved) {
        if (Amble::Player* p = MatchPlayer()) {
            if (p->IsCrouching()) p->ChangeStateCrouch();
            p->ResetVelocity();
        }
        if (anim) anim->Play(closestStarter.get(), "approachNumpad");
        // From here on Update reads the pointer, and the next Action leads away.
        _playerInvolved = true;
        if (anim) anim->set_AnimationMode(true);
        SetFootsteps(false);
        GameCore::UI::UIManager::OpenScreen(GameCore::UI::ScreenStateEnum::InGameLimitedUI);
        SetPrompt(_properties._active);
        return;
    }
    if (anim) {
        // _playerInvolved stays true until the move-away ends, so another Action meanwhile comes
        // through here again; the test keeps the handler from being subscribed twice. Subscribing
        // here and not at the approach keeps an approach that ends earlier from reaching
        // OnMoveAwayEnd.
        if (!subscribedAnim_) {
            anim->OnExitAnimation.Subscribe(GameCore::Action<>(this, &InteractiveKeybord::OnMoveAwayEnd));
            subscribedAnim_.Reset(anim);
        }
        anim->Play(closestStarter.get(), "moveAwayFromNumpad");
    }
    // The screen and the prompt change back at once; footsteps and animation mode wait for
    // OnMoveAwayEnd.
    GameCore::UI::UIManager::OpenScreen(GameCore::UI::ScreenStateEnum::InGame);
    SetPrompt(_properties._sleep);
    // Without an animation controller, or one without a state machine for the player's scripted
    // animations, nothing would end the move-away: end it now, as the hiding places do.
    if (!anim || !anim->animator()) OnMoveAwayEnd();
}

void InteractiveKeybord::OnMoveAwayEnd() {
    _playerInvolved = false;
    if (PlayerAnimController* anim = PlayerAnim()) anim->set_AnimationMode(false);
    SetFootsteps(true);
    // Ends the subscription made for this one move-away, so later exits of other animations do not
    // come here. When called directly without a controller there is nothing to remove.
    if (auto* anim = subscribedAnim_.get()) anim->OnExitAnimation.UnSubscribe(GameCore::Action<>(this, &InteractiveKeybord::OnMoveAwayEnd));
    subscribedAnim_.Reset(nullptr);
}

void InteractiveKeybord::Update() {
    if (_playerInvolved) PressUnderPointer();
    // Runs whether or not the player is still at the keypad, so an error colour also fades after
    // leaving.
    if (_showSignal) {
        _leftShowSignalTime -= Engine::Time::deltaTime();
        if (_leftShowSignalTime <= 0) {
            SetDisplay(kBlack);
            _showSignal = false;
        }
    }
}

void InteractiveKeybord::PressUnderPointer() {
    bool released = false;
    Engine::Vector3 position;
    // While there is a touch the mouse is not looked at, and only the first touch counts, at the
    // moment it ends.
    if (Engine::Input::touchCount() > 0) {
        const Engine::Touch t = Engine::Input::GetTouch(0);
        if (t.phase == Engine::TouchPhase::Ended) {
            released = true;
            position = Engine::Vector3(t.position.x, t.position.y, 0);
        }
    } else if (Engine::Input::GetMouseButtonUp(0)) {
        released = true;
        position = Engine::Input::mousePosition();
    }
    if (!released) return;
    Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return;
    Engine::RaycastHit hit;
    // Only the "NumPad" layer is tested, so objects on other layers neither catch the ray nor
    // block it.
    if (!Engine::Physics::Raycast(camera->ScreenPointToRay(position), hit, kPointerReach,
                                  Engine::LayerMask::GetMask("NumPad")))
        return;
    if (!hit.collider()) return;
    // The collider may sit on a child of the key. The key reports to the keypad set on it, and its
    // override of Action decides between digit, enter and clear.
    if (auto* key = hit.collider()->gameObject()->GetComponentInParent<InteractiveButton>()) key->EnterButton();
}

void InteractiveKeybord::ButtonAction(int message) {
    if (solved_) return;
    const std::string typed = Typed();
    // With a limit of 4 and "3081" typed, a fifth digit changes nothing and gives the error
    // signal; both sounds are then requested.
    if (static_cast<int>(typed.size()) < maxCharcter) {
        SetTyped(typed + std::to_string(message));
    } else {
        Signal(_properties.ErrorSignal);
        // Signal sets only the time left; this flag makes Update count it down and turn the
        // display black.
        _showSignal = true;
    }
    PlayButtonSound("electroButton");
}

void InteractiveKeybord::ButtonClear() {
    if (solved_) return;
    std::string typed = Typed();
    if (!typed.empty()) {
        // Removes the last character only: "308" becomes "30". On empty text just the sound plays.
        typed.pop_back();
        SetTyped(typed);
    }
    PlayButtonSound("electroButton");
}

void InteractiveKeybord::ButtonEnter() {
    if (solved_) return;
    // The whole string must match, so "308" fails against "3081". A wrong entry stays typed and
    // has to be cleared key by key.
    if (Typed() != _code) {
        Signal(_properties.ErrorSignal);
        _showSignal = true;
        return;
    }
    solved_ = true;  // solved is final: the keys do nothing from now on
    if (isActive) isActive->Value = true;
    // _showSignal is not set here, so the colour stays on unless an earlier error signal is still
    // counting down.
    Signal(_properties.EnterSignal);
    // A disabled collider is no longer hit by physics rays, so the solved keypad cannot be
    // selected through it.
    if (auto* collider = GetComponent<Engine::Collider>()) collider->set_enabled(false);
    if (auto* event = GetComponent<InteractionEvent>()) event->Action(nullptr);
    // A press from PressUnderPointer needs _playerInvolved, so this call takes the leaving branch
    // of Action.
    Action(nullptr);
}

void InteractiveKeybord::Signal(const NumpadSignal& s) {
    PlayButtonSound(s.SoundId);
    SetDisplay(s.color);
    // Each signal starts the full time again, even while an earlier one is showing.
    _leftShowSignalTime = _timeShowSignal;
}

}  // namespace GameCore::InteractiveObject::Button::DisplayCode
