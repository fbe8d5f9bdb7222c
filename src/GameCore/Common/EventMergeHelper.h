#pragma once
// Waits until every event of a set has been raised at least once after the call, then calls an
// end action once and lets go of the events. Nobody holds a merger: it lives through the
// subscriptions its SubEvents hold on the awaited events, and goes with the last of them. A
// wait cannot be cancelled; an empty set never ends.
#include <memory>
#include <vector>

#include "GameCore/Common/SubEvent.h"
#include "GameCore/Events/GameEvent.h"

namespace GameCore::Common {

class EventMergeHelper : public std::enable_shared_from_this<EventMergeHelper> {
    struct Key {};

public:
    // None of the events may be null.
    static void CreateEventAwait(Action<> OnEndAction, const std::vector<GameEvent<>*>& events);

    EventMergeHelper(Key, Action<> onEndAction) : OnEndAction(std::move(onEndAction)) {}

    // Offered to subscribers; never raised.
    GameEvent<> OnAllEventFinfish;

private:
    void OnUpdate();

    std::vector<std::unique_ptr<SubEvent>> awaitEvent;
    Action<> OnEndAction;
};

}  // namespace GameCore::Common
