/*
 * Renders a step and, by recursion, the steps after it as nested objects.
 */
#include "MorvekKit/RestAPI/Events/ComplexEventStep.h"

namespace MorvekKit::RestAPI::Events {

Engine::Json ComplexEventStep::ToJson() const {
    Engine::Json j = Engine::Json::Object();
    j["step"] = step;
    // Virtual, so a leaf adds its own members; the key is written even on the last step.
    j["elem"] = elem ? elem->ToJson() : Engine::Json();
    return j;
}

}  // namespace MorvekKit::RestAPI::Events
