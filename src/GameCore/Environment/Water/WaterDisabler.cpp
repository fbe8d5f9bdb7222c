/*
 * Turns the listed water objects off. Start and the player's exit from the trigger both go through
 * the same routine, which waits before it hides them.
 */
#include "GameCore/Environment/Water/WaterDisabler.h"

#include "GameCore/Tools/Log.h"
#include "Tidepool/ReactiveUI.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace GameCore {

ENGINE_REGISTER(WaterDisabler, "GameCore.WaterDisabler").Base("Engine.Behaviour");

void WaterDisabler::Fields(Engine::FieldVisitor& f) { f("waters", waters); }

void WaterDisabler::Start() { StartRoutine(HideNextFrame()); }

void WaterDisabler::OnTriggerExit(Engine::Collider* other) {
    if (!other || !other->CompareTag("Player")) return;
    Log::Write("Игрок вышел из зоны выключения воды");
    StartRoutine(HideNextFrame());
}

Engine::Routine WaterDisabler::HideNextFrame() {
    // Because of this wait, the water keeps its current state for the rest of the frame in which
    // Start or the exit ran.
    co_await Engine::WaitForNextFrame{};
    for (auto& w : waters) Tidepool::ReactiveUI::SetActiveSafe(w, false);
}

}  // namespace GameCore
