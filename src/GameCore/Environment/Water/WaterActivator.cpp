/*
 * Turns the listed water objects on when a collider tagged Player enters the trigger; nothing here
 * turns them off again.
 */
#include "GameCore/Environment/Water/WaterActivator.h"

#include "GameCore/Tools/Log.h"
#include "Tidepool/ReactiveUI.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace GameCore {

ENGINE_REGISTER(WaterActivator, "GameCore.WaterActivator").Base("Engine.Behaviour");

void WaterActivator::Fields(Engine::FieldVisitor& f) { f("waters", waters); }

void WaterActivator::OnTriggerEnter(Engine::Collider* other) {
    // Other colliders are ignored, so a loose prop entering the trigger does not show the water.
    if (!other || !other->CompareTag("Player")) return;
    Log::Write("Игрок вошел в зону включения воды");
    for (auto& w : waters) Tidepool::ReactiveUI::SetActiveSafe(w, true);
}

}  // namespace GameCore
