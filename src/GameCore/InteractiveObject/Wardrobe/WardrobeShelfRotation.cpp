/*
 * Swings a door between two local rotations. Start derives both poses and subscribes to the cell,
 * PlayAnim picks the target and plays the sound, and Update turns the door until it is close
 * enough. _isPlaying is the switch between the last two.
 */
#include "GameCore/InteractiveObject/Wardrobe/WardrobeShelfRotation.h"

#include "GameCore/Audio/AudioManager.h"
#include "GameCore/Audio/PlaySettings.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(WardrobeShelfRotation, "GameCore.InteractiveObject.WardrobeShelfRotation")
    .Base("GameCore.InteractiveObject.WardrobeShelf");

void WardrobeShelfRotation::Fields(Engine::FieldVisitor& f) {
    WardrobeShelf::Fields(f);
    f("_finishRotation", _finishRotation);
    f("_speed", _speed);
    f("_soundId_OpenDoor", _soundId_OpenDoor);
    f("_soundId_ClouseDoor", _soundId_ClouseDoor);
}

void WardrobeShelfRotation::Start() {
    // The rotation the door has at start is its closed pose. Both poses must be set before Follow,
    // since PlayAnim reads them.
    _startQ = transform()->localRotation();
    _finishQ = _startQ * Engine::Quaternion::Euler(_finishRotation);
    _currentTarget = _startQ;
    Follow(false);
}

void WardrobeShelfRotation::PlayAnim(bool isActive) {
    PlaySettings sound(isActive ? _soundId_OpenDoor : _soundId_ClouseDoor, SoundCategory::Interactive);
    sound.initiator.Reset(transform());
    AudioManager::Play(sound);
    _currentTarget = isActive ? _finishQ : _startQ;
    _isPlaying = true;
}

void WardrobeShelfRotation::Update() {
    if (!_isPlaying) return;
    Engine::Transform* t = transform();
    // At 90 degrees per second a 0.02 s frame turns 1.8 degrees. A change of target in mid-swing
    // continues from the present rotation.
    t->set_localRotation(Engine::Quaternion::RotateTowards(t->localRotation(), _currentTarget, _speed * Engine::Time::deltaTime()));
    if (Engine::Quaternion::Angle(t->localRotation(), _currentTarget) < kDoneAngle) _isPlaying = false;
}

}  // namespace GameCore::InteractiveObject
