#pragma once
// The play-sound clip ("Sound.PlaySound"): on its first frame in each playback it plays
// playSettings through the audio service, from the track's bound transform when there is one.
// A refused play is not retried.
#include "GameCore/Audio/PlaySettings.h"
#include "engine/timeline/PlayableBehaviour.h"

namespace Sound {

class CustomPlaySoundControllerBehaviour : public Engine::PlayableBehaviour {
public:
    GameCore::PlaySettings playSettings;
    bool firstFrameHappened = false;

    void Fields(Engine::FieldVisitor& f) override { f("playSettings", playSettings); }
    void ProcessFrame(const Engine::PlayableInfo& info, Engine::Object* playerData) override;
};

}  // namespace Sound
