/*
 * Gates one sound by the player's presence. Each AudioManager::OnPlay event lets the zone claim or
 * release an item, and the trigger callbacks then move the claimed item's zone factor.
 * _playerInside is kept even while no sound is claimed, so a sound started later begins at the
 * right level.
 */
#include "GameCore/Audio/SoundZone.h"

#include "GameCore/Audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace GameCore {

ENGINE_REGISTER(SoundZone, "GameCore.SoundZone").Base("Engine.Behaviour");

namespace {
const char* const kPlayerTag = "Player";
}

void SoundZone::Awake() { AudioManager::OnPlay.Subscribe(AudioManager::PlayEventHandler(this, &SoundZone::OnPlay)); }

void SoundZone::OnDestroy() {
    // The handler is built again from the same object and method as in Awake, to name the
    // subscription being removed.
    AudioManager::OnPlay.UnSubscribe(AudioManager::PlayEventHandler(this, &SoundZone::OnPlay));
}

void SoundZone::OnPlay(AudioSourceItem* item) {
    if (!item) return;
    const PlaySettings* settings = item->PlaySettings();
    if (settings && !settings->soundZone.empty() && settings->soundZone == gameObject()->name()) {
        _controlledSource.Reset(item);
        // A new sound takes its factor from where the player already is, with speed 0 instead of
        // the glide used on entering and leaving.
        item->SetZoneFactor(_playerInside ? 1.0f : 0.0f, 0);
    } else if (_controlledSource.get() == item) {
        // The pool reused the item for a sound of its own.
        _controlledSource.Reset();
    }
}

void SoundZone::OnTriggerEnter(Engine::Collider* other) {
    if (!other || !other->CompareTag(kPlayerTag)) return;
    _playerInside = true;
    if (AudioSourceItem* item = _controlledSource.get()) item->SetZoneFactor(1, kFadeSpeed);
}

void SoundZone::OnTriggerExit(Engine::Collider* other) {
    if (!other || !other->CompareTag(kPlayerTag)) return;
    _playerInside = false;
    if (AudioSourceItem* item = _controlledSource.get()) item->SetZoneFactor(0, kFadeSpeed);
}

}  // namespace GameCore
