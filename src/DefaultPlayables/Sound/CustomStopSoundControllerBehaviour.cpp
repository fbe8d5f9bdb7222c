/*
 * Sends one stop request on the first processed frame; the flag then keeps later frames from
 * stopping a sound that has been started again since.
 */
#include "DefaultPlayables/Sound/CustomStopSoundControllerBehaviour.h"

#include "GameCore/Audio/AudioManager.h"

namespace Sound {

ENGINE_PLAYABLE(CustomStopSoundControllerBehaviour, "StopSound");

void CustomStopSoundControllerBehaviour::ProcessFrame(const Engine::PlayableInfo&, Engine::Object*) {
    if (firstFrameHappened) return;
    GameCore::AudioManager::Stop(stopSettings);
    firstFrameHappened = true;
}

}  // namespace Sound
