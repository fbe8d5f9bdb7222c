#pragma once
// Sounds that follow a bool cell: from its start it listens for changes (not the current
// value); a change to true plays OnSoundsPlay and then stops OnSoundsStop, a change to false
// plays OffSoundsPlay and then stops OffSoundsStop.
#include <vector>

#include "GameCore/Audio/PlaySettings.h"
#include "GameCore/Audio/StopSettings.h"
#include "Tidepool/Disposable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore {

class BoolCellContainer;

class InteractiveSoundLauncher : public Engine::Behaviour {
public:
    void Start() override;
    void OnDestroy() override;
    void Fields(Engine::FieldVisitor& f) override;

    Engine::Ref<BoolCellContainer> IsActive;
    std::vector<PlaySettings> OnSoundsPlay;
    std::vector<PlaySettings> OffSoundsPlay;
    std::vector<StopSettings> OnSoundsStop;
    std::vector<StopSettings> OffSoundsStop;

private:
    void OnChanged(bool value);
    Tidepool::Disposable listening_;
};

}  // namespace GameCore
