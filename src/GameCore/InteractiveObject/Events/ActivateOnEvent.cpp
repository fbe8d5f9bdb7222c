/*
 * Start takes the area out of the shared points container and then listens for interaction events;
 * a matching name puts it back. The subscription lasts until OnDestroy, so repeats of the event
 * still arrive and are filtered in OnInteraction.
 */
#include "GameCore/InteractiveObject/Events/ActivateOnEvent.h"

#include <algorithm>

#include "GameCore/Bot/PatrulePoints/PatrulePoint.h"
#include "GameCore/Bot/PatrulePoints/PointsContainer.h"
#include "GameCore/Events/GameEventManager.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(ActivateOnEvent, "GameCore.InteractiveObject.ActivateOnEvent").Base("Engine.Behaviour");

void ActivateOnEvent::Fields(Engine::FieldVisitor& f) {
    f("activationEvent", activationEvent);
    f("patrulePoint", patrulePoint);
}

void ActivateOnEvent::Start() {
    if (auto* points = Character::PointsContainer::Inst(); points && patrulePoint)
        points->RemovePatrulePoint(patrulePoint.get());
    // Kept in a member so that OnDestroy hands back the same handler that was subscribed.
    handler_ = Action<std::string>(this, &ActivateOnEvent::OnInteraction);
    GameEventManager::OnInteraction.Subscribe(handler_);
    subscribed_ = true;
}

void ActivateOnEvent::OnDestroy() {
    // The flag is false when Start never ran, and then there is nothing to unsubscribe.
    if (subscribed_) GameEventManager::OnInteraction.UnSubscribe(handler_);
    subscribed_ = false;
}

void ActivateOnEvent::OnInteraction(std::string name) {
    // The name must match exactly, including case.
    if (name != activationEvent || !patrulePoint) return;
    auto* points = Character::PointsContainer::Inst();
    if (!points) return;
    // Added once: a second copy could send the bot to the same area twice in a row.
    const auto& areas = points->PatrulePoints();
    if (std::any_of(areas.begin(), areas.end(), [&](const auto& p) { return p.get() == patrulePoint.get(); }))
        return;
    points->AddPatrulePoint(patrulePoint.get());
}

}  // namespace GameCore::InteractiveObject
