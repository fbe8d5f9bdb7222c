#pragma once
// Follows one awaited event: at its first raise it detaches from it, marks itself finished and
// raises OnEvent.
#include <memory>

#include "GameCore/Events/GameEvent.h"

namespace GameCore::Common {

class SubEvent {
public:
    // Subscribes to the event at once; keepAlive is held by that subscription until it is
    // removed (the merger that owns this SubEvent).
    SubEvent(GameEvent<>& gameEvent, std::shared_ptr<const void> keepAlive);
    SubEvent(const SubEvent&) = delete;
    SubEvent& operator=(const SubEvent&) = delete;

    bool IsFinish() const { return isFinish_; }
    GameEvent<> OnEvent;

private:
    void OnFinish();

    GameEvent<>& subscribeEvent_;
    bool isFinish_ = false;
};

}  // namespace GameCore::Common
