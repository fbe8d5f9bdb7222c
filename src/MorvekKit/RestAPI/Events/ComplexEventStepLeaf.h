#pragma once
#include <cstdint>
#include <string>

#include "MorvekKit/RestAPI/Events/ComplexEventStep.h"

namespace MorvekKit::RestAPI::Events {

struct ComplexEventStepLeaf : ComplexEventStep {
    int64_t happened = 0;  // ms since the Unix epoch (UTC) at construction
    std::string description;
    Engine::Json data;  // a map
    ComplexEventStepLeaf();
    Engine::Json ToJson() const override;
};

}  // namespace MorvekKit::RestAPI::Events
