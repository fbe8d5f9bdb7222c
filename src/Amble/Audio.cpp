/*
 * Plays one-shot clips, each on a short-lived game object of its own. The Play and Play3D
 * overloads describe the sound in a Request, and all of them end in Start, which builds the
 * object, sets up its source, plays it and schedules its destruction. The mixer group is the only
 * state kept between calls. A returned source lives no longer than its object, so callers must not
 * hold on to it.
 */
#include "Amble/Audio.h"

#include "engine/audio/AudioWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Amble {

float Audio::DSPBufferDuration() {
    Engine::AudioWorld* world = Engine::AudioWorld::Current();
    return world ? world->dspBufferDuration() : 0.0f;
}

Engine::AudioSource* Audio::Start(const std::shared_ptr<Engine::AudioClip>& clip, const Request& r) {
    // Tested before anything is created, so a missing clip leaves no empty object behind.
    if (!clip) return nullptr;
    Engine::GameObject* go = Engine::GameObject::Create("AudioClip: " + clip->name());
    // Either a parent or a position makes the sound positional, and the parent wins if both are
    // set. A null parent given to Play3D leaves both unset, so the source keeps its default blend.
    bool spatial = r.parent || r.position;
    if (r.parent) {
        go->transform()->SetParent(r.parent, false);
        go->transform()->set_localPosition(Engine::Vector3::zero);
    } else if (r.position) {
        go->transform()->set_position(*r.position);
    }
    auto* source = go->AddComponent<Engine::AudioSource>();
    source->set_outputAudioMixerGroup(outputAudioMixerGroup_);
    // A range of 0 or less leaves the source's own roll-off mode and distance in place.
    if (r.range > 0) {
        source->set_rolloffMode(Engine::AudioRolloffMode::Linear);
        source->set_maxDistance(r.range);
    }
    source->set_clip(clip);
    if (spatial) source->set_spatialBlend(1.0f);
    source->set_volume(r.volume);
    // Volume, blend and pitch are all set before Play, so the sound starts with its final
    // settings.
    if (r.hasPitch) source->set_pitch(r.pitch);
    source->Play();
    float length = clip->length();
    // A pitch of 0 would hold the clip forever; the object then lives for the plain length.
    if (r.hasPitch && r.pitch > 0) length /= r.pitch;
    // Faster playback shortens the life: a 3 s clip at pitch 1.5 gets 2 s. The buffer's length is
    // added so that the last mixed samples are heard before the source goes.
    Engine::Object::Destroy(go, length + DSPBufferDuration());
    return source;
}

Engine::AudioSource* Audio::Play(const std::shared_ptr<Engine::AudioClip>& clip) { return Start(clip, {}); }

Engine::AudioSource* Audio::Play(const std::shared_ptr<Engine::AudioClip>& clip, float volume) {
    Request r;
    r.volume = volume;
    return Start(clip, r);
}

Engine::AudioSource* Audio::Play(const std::shared_ptr<Engine::AudioClip>& clip, float volume, float pitch) {
    Request r;
    r.volume = volume;
    r.pitch = pitch;
    // Without this flag Start would ignore the pitch, both on the source and in the object's
    // lifetime.
    r.hasPitch = true;
    return Start(clip, r);
}

Engine::AudioSource* Audio::Play3D(const std::shared_ptr<Engine::AudioClip>& clip, Engine::Transform* parent) {
    Request r;
    r.parent = parent;
    return Start(clip, r);
}

Engine::AudioSource* Audio::Play3D(const std::shared_ptr<Engine::AudioClip>& clip, Engine::Transform* parent,
                                   float volume) {
    Request r;
    r.parent = parent;
    r.volume = volume;
    return Start(clip, r);
}

Engine::AudioSource* Audio::Play3D(const std::shared_ptr<Engine::AudioClip>& clip, Engine::Transform* parent,
                                   float volume, float pitch) {
    // A range of 0 tells Start to leave the fall-off alone.
    return Play3D(clip, parent, volume, pitch, 0.0f);
}

Engine::AudioSource* Audio::Play3D(const std::shared_ptr<Engine::AudioClip>& clip, Engine::Transform* parent,
                                   float volume, float pitch, float range) {
    Request r;
    r.parent = parent;
    r.volume = volume;
    r.pitch = pitch;
    r.hasPitch = true;
    r.range = range;
    return Start(clip, r);
}

Engine::AudioSource* Audio::Play3D(const std::shared_ptr<Engine::AudioClip>& clip, const Engine::Vector3& position) {
    Request r;
    // The Request keeps only a pointer to the caller's vector. Start reads it before returning, so
    // even a temporary argument is still alive then.
    r.position = &position;
    return Start(clip, r);
}

Engine::AudioSource* Audio::Play3D(const std::shared_ptr<Engine::AudioClip>& clip, const Engine::Vector3& position,
                                   float volume) {
    Request r;
    r.position = &position;
    r.volume = volume;
    return Start(clip, r);
}

Engine::AudioSource* Audio::Play3D(const std::shared_ptr<Engine::AudioClip>& clip, const Engine::Vector3& position,
                                   float volume, float pitch) {
    return Play3D(clip, position, volume, pitch, 0.0f);
}

Engine::AudioSource* Audio::Play3D(const std::shared_ptr<Engine::AudioClip>& clip, const Engine::Vector3& position,
                                   float volume, float pitch, float range) {
    Request r;
    r.position = &position;
    r.volume = volume;
    r.pitch = pitch;
    r.hasPitch = true;
    // Start uses the range as the maximum distance of a linear fall-off, so 20 sets that distance
    // to 20 units.
    r.range = range;
    return Start(clip, r);
}

}  // namespace Amble
