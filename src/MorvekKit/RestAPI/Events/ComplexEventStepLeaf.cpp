/*
 * Last step of a chain: stamps its creation time and adds its details to the base step's JSON.
 */
#include "MorvekKit/RestAPI/Events/ComplexEventStepLeaf.h"

#include "engine/core/Runtime.h"

namespace MorvekKit::RestAPI::Events {

ComplexEventStepLeaf::ComplexEventStepLeaf() {
    // Without a current Runtime the stamp stays 0.
    if (auto* rt = Engine::Runtime::Current()) happened = rt->wallClock().UtcMilliseconds();
}

Engine::Json ComplexEventStepLeaf::ToJson() const {
    Engine::Json j = ComplexEventStep::ToJson();
    j["happened"] = happened;
    j["description"] = description;
    j["data"] = data;
    return j;
}

}  // namespace MorvekKit::RestAPI::Events
