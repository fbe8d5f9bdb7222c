/*
 * Connects a listener component to the current AudioWorld and forwards the global pause and volume
 * to it. Without a world, reads give not paused and volume 1, and writes are dropped.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioWorld.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER(AudioListener, "Engine.AudioListener").Base("Engine.Behaviour");

bool AudioListener::pause() {
    auto* w = AudioWorld::Current();
    return w && w->paused();
}

void AudioListener::set_pause(bool p) {
    if (auto* w = AudioWorld::Current()) w->set_paused(p);
}

float AudioListener::volume() {
    auto* w = AudioWorld::Current();
    return w ? w->listenerVolume() : 1.0f;
}

void AudioListener::set_volume(float v) {
    if (auto* w = AudioWorld::Current()) w->set_listenerVolume(v);
}

void AudioListener::OnEnable() {
    if (auto* w = AudioWorld::Current()) w->RegisterListener(this);
}

// Uses the stored world rather than Current(), which may have changed since registration.
void AudioListener::OnDisable() {
    if (world_) world_->UnregisterListener(this);
}

AudioListener::~AudioListener() {
    if (world_) world_->UnregisterListener(this);
}

}  // namespace Engine
