/*
 * Holds an animator disabled until an observed cell changes to the required value, then enables it
 * and plays one state together with a sound. Start subscribes OnValue and OnDestroy ends the
 * subscription.
 */
#include "GameCore/InteractiveObject/InteractiveAnimation.h"

#include "GameCore/Audio/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(InteractiveAnimation, "GameCore.InteractiveObject.InteractiveAnimation").Base("Engine.Behaviour");

void InteractiveAnimation::Fields(Engine::FieldVisitor& f) {
    f("_observable", _observable);
    f("_requareValue", _requareValue);
    f("_animId", _animId);
    f("_animator", _animator);
    f("soundId", soundId);
}

void InteractiveAnimation::Start() {
    // Done before the check of _observable, so the animator is off even when there is no cell to
    // wait for.
    if (_animator) _animator->set_enabled(false);
    if (!_observable) {
        Engine::Debug::LogError("InteractiveAnimation on '" + gameObject()->name() + "': no _observable");
        return;
    }
    binding_ = _observable->Cell.ListenUpdates(Tidepool::Callback<bool>(this, &InteractiveAnimation::OnValue));
}

void InteractiveAnimation::OnDestroy() { binding_.Dispose(); }

void InteractiveAnimation::OnValue(bool value) {
    // The subscription stays after a match, so a later change back to the required value plays
    // both again.
    if (value != _requareValue) return;
    if (_animator) {
        _animator->set_enabled(true);
        _animator->Play(_animId);
    }
    AudioManager::Play(PlaySettings(soundId, SoundCategory::Interactive));
}

}  // namespace GameCore::InteractiveObject
