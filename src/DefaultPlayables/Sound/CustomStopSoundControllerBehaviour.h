#pragma once
// The stop-sound clip ("StopSound"): on its first frame in each playback it stops stopSettings'
// sound through the audio service.
#include "GameCore/Audio/StopSettings.h"
#include "engine/timeline/PlayableBehaviour.h"

namespace Sound {

class CustomStopSoundControllerBehaviour : public Engine::PlayableBehaviour {
public:
    GameCore::StopSettings stopSettings;
    bool firstFrameHappened = false;

    void Fields(Engine::FieldVisitor& f) override { f("stopSettings", stopSettings); }
    void ProcessFrame(const Engine::PlayableInfo& info, Engine::Object* playerData) override;
};

}  // namespace Sound
