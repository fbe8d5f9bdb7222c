#pragma once
// Sounds that authored animation events start and stop: the events call the operations
// "Play" and "Stop" by name.
#include <vector>

#include "GameCore/Audio/PlaySettings.h"
#include "GameCore/Audio/StopSettings.h"
#include "engine/core/Component.h"

namespace GameCore {

class AnimatorSoundLauncher : public Engine::Behaviour {
public:
    // Plays every entry of OnSoundsPlay in order.
    void Play();
    // Stops every entry of OnSoundsStop in order.
    void Stop();
    void Fields(Engine::FieldVisitor& f) override;

    std::vector<PlaySettings> OnSoundsPlay;
    std::vector<StopSettings> OnSoundsStop;
};

}  // namespace GameCore
