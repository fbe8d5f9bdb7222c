#include "GameCore/Common/SubEvent.h"

namespace GameCore::Common {

SubEvent::SubEvent(GameEvent<>& gameEvent, std::shared_ptr<const void> keepAlive) : subscribeEvent_(gameEvent) {
    // Points at this SubEvent, shares ownership of its owner.
    std::shared_ptr<SubEvent> self(std::const_pointer_cast<void>(keepAlive), this);
    subscribeEvent_.Subscribe(Action<>::Strong(self, &SubEvent::OnFinish));
}

void SubEvent::OnFinish() {
    subscribeEvent_.UnSubscribe(Action<>(this, &SubEvent::OnFinish));
    isFinish_ = true;
    OnEvent.Invoke();
}

}  // namespace GameCore::Common
