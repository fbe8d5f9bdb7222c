/*
 * Turns a tap into a flip of a boolean cell and reacts to the cell's changes, not to the tap
 * itself. Action writes the container, and the listener made in Start then calls OnChanged, which
 * plays the animations and sounds. A change written by other code therefore gets the same
 * reaction. OnDestroy ends the listening.
 */
#include "GameCore/InteractiveObject/OnClickHandler.h"

#include "GameCore/Audio/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(OnClickHandler, "GameCore.InteractiveObject.OnClickHandler").Base("Engine.Behaviour");

void OnClickHandler::AnimSettings::Fields(Engine::FieldVisitor& f) {
    f("Animator", Animator);
    f("TargetAnimName", TargetAnimName);
}

void OnClickHandler::Fields(Engine::FieldVisitor& f) {
    f("_canClick", _canClick);
    f("_isActive", _isActive);
    f("_animSettings", _animSettings);
    f("_soundPlaySettings", _soundPlaySettings);
}

void OnClickHandler::Start() {
    if (!_isActive) {
        Engine::Debug::LogError("OnClickHandler on '" + gameObject()->name() + "': no _isActive");
        return;
    }
    binding_ = _isActive->Cell.ListenUpdates(Tidepool::Callback<bool>(this, &OnClickHandler::OnChanged));
}

void OnClickHandler::OnDestroy() { binding_.Dispose(); }

// The flip reaches the cell on the container's next frame, which plays the reaction.
void OnClickHandler::Action(Engine::GameObject*) {
    if (_isActive) _isActive->Value = !_isActive->Value;
}

// The new value is ignored, so switching on and switching off play the same full set, with entries
// that have no Animator skipped.
void OnClickHandler::OnChanged(bool) {
    for (auto& anim : _animSettings)
        if (anim.Animator) anim.Animator->Play(anim.TargetAnimName);
    for (const auto& sound : _soundPlaySettings) AudioManager::Play(sound);
}

}  // namespace GameCore::InteractiveObject
