/*
 * Listens to a boolean cell from Start until destruction and passes each update to true on to the
 * current bot; updates to false, or with no bot present, do nothing.
 */
#include "GameCore/Bot/DoorHelper/OnBotOpenDoor.h"

#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotStatus.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore {

ENGINE_REGISTER(OnBotOpenDoor, "GameCore.OnBotOpenDoor").Base("Engine.Behaviour");

void OnBotOpenDoor::Fields(Engine::FieldVisitor& f) { f("isActive", isActive); }

void OnBotOpenDoor::Start() {
    if (auto* cell = isActive.get())
        binding_ = cell->Cell.ListenUpdates(Tidepool::Callback<bool>(this, &OnBotOpenDoor::OnChanged));
}

// Ends the listening, since the callback holds this object and must not outlive it.
void OnBotOpenDoor::OnDestroy() { binding_.Dispose(); }

void OnBotOpenDoor::OnChanged(bool value) {
    if (!value) return;
    if (auto* bot = BotStatus::Bot()) bot->OnExitHome();
}

}  // namespace GameCore
