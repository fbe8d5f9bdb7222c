/*
 * Builds the settings of an interactive sound tied to the object's transform and hands them to
 * AudioManager. Action stays unimplemented here, so a concrete subclass has to supply it.
 */
#include "GameCore/InteractiveObject/Events/SoundInteraction.h"

#include "GameCore/Audio/AudioManager.h"
#include "GameCore/Audio/PlaySettings.h"
#include "engine/core/EngineFields.h"

namespace GameCore::InteractiveObject {

void SoundInteraction::Fields(Engine::FieldVisitor& f) { f("_canClickOnObj", _canClickOnObj); }

void SoundInteraction::PlayOnObject(const std::string& soundId, float intervalSame) {
    PlaySettings settings(soundId, SoundCategory::Interactive);
    settings.DDDLevel = 1;
    settings.initiator.Reset(transform());
    settings.intervalSame = intervalSame;
    AudioManager::Play(settings);
}

}  // namespace GameCore::InteractiveObject
