/*
 * Sends one sound request to the audio manager on the first processed frame, then raises a flag
 * that makes later frames return at once.
 */
#include "DefaultPlayables/Sound/CustomPlaySoundControllerBehaviour.h"

#include "GameCore/Audio/AudioManager.h"
#include "engine/core/Transform.h"

namespace Sound {

ENGINE_PLAYABLE(CustomPlaySoundControllerBehaviour, "Sound.PlaySound");

void CustomPlaySoundControllerBehaviour::ProcessFrame(const Engine::PlayableInfo&, Engine::Object* playerData) {
    if (firstFrameHappened) return;
    // A binding that is missing, dead or not a transform leaves the initiator as authored.
    if (auto* at = dynamic_cast<Engine::Transform*>(playerData); Engine::Alive(at)) playSettings.initiator.Reset(at);
    GameCore::AudioManager::Play(playSettings);
    firstFrameHappened = true;
}

}  // namespace Sound
