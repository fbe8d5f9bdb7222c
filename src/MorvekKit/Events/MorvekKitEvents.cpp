#include "MorvekKit/Events/MorvekKitEvents.h"

namespace MorvekKit::Events {

NotInitializedError::NotInitializedError()
    : std::runtime_error("Trying to track event but NetSystem has not been initialized yet!") {}

bool MorvekKitEvents::IsInitialized() { return false; }

void MorvekKitEvents::TrackSimpleEvent(const std::string&, const Engine::Json&, const std::optional<std::string>&) {
    throw NotInitializedError();
}

}  // namespace MorvekKit::Events
