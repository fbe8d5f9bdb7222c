/*
 * Sends authored event names through OnInteraction when tapped, in list order after the base name.
 * The events carry only a name, so listeners select by comparing it.
 */
#include "GameCore/InteractiveObject/Events/InteractionEvent.h"

#include "GameCore/Events/GameEventManager.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(InteractionEvent, "GameCore.InteractiveObject.InteractionEvent").Base("Engine.Behaviour");

void InteractionEvent::Fields(Engine::FieldVisitor& f) {
    f("CanClickOnObj", canClickOnObj);
    f("baseEvent", baseEvent);
    f("depended", depended);
}

void InteractionEvent::Action(Engine::GameObject*) {
    if (!baseEvent.empty()) GameEventManager::OnInteraction.Invoke(baseEvent);
    if (!depended) return;
    // Copied: a listener may change the cells or this list while the events go out.
    const std::vector<StateDepended> entries = *depended;
    for (const StateDepended& d : entries) {
        // An entry without a name or a cell is skipped.
        if (d.interactionEvent.empty() || !d.cell) continue;
        // Only the entries are copied; the cell is read here, so a listener to an earlier event
        // can still affect this test.
        if (d.cell->Cell.value() == d.requiredValue) GameEventManager::OnInteraction.Invoke(d.interactionEvent);
    }
}

}  // namespace GameCore::InteractiveObject
