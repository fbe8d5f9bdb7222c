#include "GameCore/Common/EventMergeHelper.h"

#include <stdexcept>

namespace GameCore::Common {

void EventMergeHelper::CreateEventAwait(Action<> onEndAction, const std::vector<GameEvent<>*>& events) {
    for (auto* e : events)
        if (!e) throw std::invalid_argument("events");
    auto merger = std::make_shared<EventMergeHelper>(Key{}, std::move(onEndAction));
    for (auto* e : events) merger->awaitEvent.push_back(std::make_unique<SubEvent>(*e, merger));
    // Held weakly here: the merger is kept by the awaited events' subscriptions alone.
    for (auto& sub : merger->awaitEvent) sub->OnEvent.Subscribe(Action<>(merger, &EventMergeHelper::OnUpdate));
}

void EventMergeHelper::OnUpdate() {
    for (auto& sub : awaitEvent)
        if (!sub->IsFinish()) return;
    auto keep = shared_from_this();  // the last awaited event has just let go of this merger
    if (OnEndAction) OnEndAction();
    for (auto& sub : awaitEvent) sub->OnEvent.UnSubscribe(Action<>(keep, &EventMergeHelper::OnUpdate));
}

}  // namespace GameCore::Common
