#pragma once
// The background music player: a menu channel and a match channel, cross-faded step by step on
// the fixed physics step. At most one cross-fade runs: a new start takes the running one over.
#include <vector>

#include "GameCore/Audio/MixerController.h"
#include "GameCore/Audio/MixerSoundSettings.h"
#include "engine/core/Routine.h"

namespace GameCore {

class BackgroundMixer : public MixerController {
public:
    void PlayMenuSound() { PlaySound(menuSound); }
    void PlayGameSound() { PlaySound(gameSound); }
    // Picks a variant for the channel, restarts its source from the beginning and fades it in
    // while the channel that played before fades out. Starting the channel that already plays
    // (with no fade running) puts it at full level at once.
    void PlaySound(MixerSoundSettings& channel);
    // Fades out whatever plays; afterwards no channel is current.
    void TurnOffSound();
    bool IsFading() const { return fade_.IsRunning(); }

    void Fields(Engine::FieldVisitor& f) override;

    MixerSoundSettings menuSound;
    MixerSoundSettings gameSound;
    // The rise of the incoming channel's linear level per fixed step, above 0 and at most 1.
    float transitionTime = 0.02f;
    // The channel that played last; none at first and after TurnOffSound.
    MixerSoundSettings* currentSound = nullptr;

private:
    void StartFade(MixerSoundSettings* incoming, std::vector<MixerSoundSettings*> outgoing, float startLevel);
    Engine::Routine IChangeSound(float startLevel);

    Engine::RoutineHandle fade_;
    MixerSoundSettings* fadeIn_ = nullptr;          // none when only fading out
    std::vector<MixerSoundSettings*> fadeOut_;
};

}  // namespace GameCore
