/*
 * Separates the tap from its effects. Action checks the click and lock cells, then only writes
 * IsActive and posts a message; OnActive, subscribed in Start, moves the tween and sets the
 * colliders. A write to IsActive from elsewhere therefore has the same effects as a tap.
 */
#include "GameCore/InteractiveObject/Button/InteractiveTweenButton.h"

#include <stdexcept>

#include "GameCore/Events/UIEventManager.h"
#include "GameCore/InteractiveObject/LightingController.h"
#include "GameCore/Tools/LexiLoc.h"
#include "GameCore/User/SaveManager.h"
#include "engine/animation/TweenAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace GameCore::InteractiveObject::Button {

ENGINE_REGISTER(InteractiveTweenButton, "GameCore.InteractiveObject.Button.InteractiveTweenButton").Base("Engine.Behaviour");

void InteractiveTweenButton::Fields(Engine::FieldVisitor& f) {
    f("_properties", _properties);
    f("CanClickOnButton", CanClickOnButton);
    f("IsActive", IsActive);
    f("IsLock", IsLock);
    f("Tween", Tween);
    f("_colliders", _colliders);
    f("lighting", lighting);
    f("switchOffInTutorial", switchOffInTutorial);
}

void InteractiveTweenButton::Awake() {
    const std::string who = "InteractiveTweenButton '" + gameObject()->name() + "': ";
    if (!CanClickOnButton || !IsActive || !IsLock)
        throw std::runtime_error(who + "CanClickOnButton, IsActive and IsLock are required");
}

void InteractiveTweenButton::Start() {
    if (IsActive) binding_ = IsActive->Cell.ListenUpdates(Tidepool::Callback<bool>(this, &InteractiveTweenButton::OnActive));
    // The light goes off at start if lighting is not allowed, or if this switch opts out during an
    // unfinished tutorial.
    if (lighting && lighting->activeSelf() &&
        (!LightingController::CanLighting() || (switchOffInTutorial && !SaveManager::IsFinishGameTutorial())))
        lighting->SetActive(false);
    // Set after subscribing, so a notification delivered during Start can move the tween but
    // leaves the colliders alone.
    started_ = true;
}

void InteractiveTweenButton::OnDestroy() { binding_.Dispose(); }

void InteractiveTweenButton::OnActive(bool value) {
    if (Tween) {
        if (value) Tween->Play();
        else Tween->PlayBackward();
    }
    // With IsCantTurnOff the result is false for both values, so the first change turns the
    // colliders off for good. With only IsRewertCantTurnOff, true gives (true != true) = false,
    // colliders off, and false gives true, colliders on again.
    if (started_)
        DisableColliders((value != _properties.IsRewertCantTurnOff) && !_properties.IsCantTurnOff);
}

// The argument is the enabled state to apply: true turns the colliders on. Ordinary switches, with
// neither flag, keep theirs untouched.
void InteractiveTweenButton::DisableColliders(bool value) {
    if (!_properties.IsCantTurnOff && !_properties.IsRewertCantTurnOff) return;
    for (auto& c : _colliders)
        if (c) c->set_enabled(value);
}

void InteractiveTweenButton::Action(Engine::GameObject*) {
    // Done before the click check, so even a refused tap puts the light out.
    if (lighting && lighting->activeSelf()) lighting->SetActive(false);
    if (!CanClickOnButton || !CanClickOnButton->Cell.value()) return;
    // A set lock and a switch the player may not open both end in LockMessage.
    if (IsLock && !IsLock->Cell.value() && _properties.IsOpenWithPlayer) {
        IsActive->SetValue(!IsActive->Cell.value());
        UIEventManager::OnIngameMessage.Invoke(LexiLoc::Localized(_properties.SuccessMessage));
    } else {
        UIEventManager::OnIngameMessage.Invoke(LexiLoc::Localized(_properties.LockMessage));
    }
}

}  // namespace GameCore::InteractiveObject::Button
