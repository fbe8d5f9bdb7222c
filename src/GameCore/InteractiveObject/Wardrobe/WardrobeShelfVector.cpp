/*
 * Slides a drawer between two authored local positions. A cell change reaches PlayAnim, which
 * plays the sound and sets the target, and Update then moves the drawer each frame until isPlaying
 * is cleared.
 */
#include "GameCore/InteractiveObject/Wardrobe/WardrobeShelfVector.h"

#include "GameCore/Audio/AudioManager.h"
#include "GameCore/Audio/PlaySettings.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(WardrobeShelfVector, "GameCore.InteractiveObject.WardrobeShelfVector")
    .Base("GameCore.InteractiveObject.WardrobeShelf");

void WardrobeShelfVector::Fields(Engine::FieldVisitor& f) {
    WardrobeShelf::Fields(f);
    f("_startPosition", _startPosition);
    f("_finishPosition", _finishPosition);
    f("_speed", _speed);
    f("_soundId_OpenDoor", _soundId_OpenDoor);
    f("_soundId_ClouseDoor", _soundId_ClouseDoor);
}

void WardrobeShelfVector::Start() {
    _currentTarget = transform()->localPosition();
    // Listening to changes only means that a cell already true at start neither moves the drawer
    // nor plays a sound. The drawer stays where the scene put it, which need not be
    // _startPosition.
    Follow(false);
}

void WardrobeShelfVector::PlayAnim(bool isActive) {
    PlaySettings sound(isActive ? _soundId_OpenDoor : _soundId_ClouseDoor, SoundCategory::Interactive);
    sound.initiator.Reset(transform());
    AudioManager::Play(sound);
    _currentTarget = isActive ? _finishPosition : _startPosition;
    isPlaying = true;
}

void WardrobeShelfVector::Update() {
    if (!isPlaying) return;
    Engine::Transform* t = transform();
    // At speed 0.5 a 0.02 s frame covers 0.01. MoveTowards does not pass the target, so a long
    // frame cannot overshoot.
    t->set_localPosition(Engine::Vector3::MoveTowards(t->localPosition(), _currentTarget, _speed * Engine::Time::deltaTime()));
    if (Engine::Vector3::Distance(t->localPosition(), _currentTarget) <= kDoneDistance) isPlaying = false;
}

}  // namespace GameCore::InteractiveObject
