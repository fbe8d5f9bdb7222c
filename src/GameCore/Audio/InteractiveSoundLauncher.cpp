/*
 * Turns changes of a bool cell into AudioManager calls: Start subscribes OnChanged, which picks
 * the play and stop lists for the new value, and OnDestroy ends the subscription.
 */
#include "GameCore/Audio/InteractiveSoundLauncher.h"

#include "GameCore/Audio/AudioManager.h"
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore {

ENGINE_REGISTER(InteractiveSoundLauncher, "GameCore.InteractiveSoundLauncher").Base("Engine.Behaviour");

void InteractiveSoundLauncher::Fields(Engine::FieldVisitor& f) {
    f("IsActive", IsActive);
    f("OnSoundsPlay", OnSoundsPlay);
    f("OffSoundsPlay", OffSoundsPlay);
    f("OnSoundsStop", OnSoundsStop);
    f("OffSoundsStop", OffSoundsStop);
}

void InteractiveSoundLauncher::Start() {
    // With no container assigned nothing is subscribed, and the component stays idle.
    if (BoolCellContainer* container = IsActive.get())
        listening_ = container->Cell.ListenUpdates(Tidepool::Callback<bool>(this, &InteractiveSoundLauncher::OnChanged));
}

void InteractiveSoundLauncher::OnDestroy() { listening_.Dispose(); }

void InteractiveSoundLauncher::OnChanged(bool value) {
    // Because stopping comes second, an id present in both chosen lists is started and then
    // stopped.
    for (const auto& s : value ? OnSoundsPlay : OffSoundsPlay) AudioManager::Play(s);
    for (const auto& s : value ? OnSoundsStop : OffSoundsStop) AudioManager::Stop(s);
}

}  // namespace GameCore
