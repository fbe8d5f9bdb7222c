#pragma once
// One step of a complex event's chain; the last step is a ComplexEventStepLeaf.
#include <memory>

#include "engine/formats/Json.h"

namespace MorvekKit::RestAPI::Events {

struct ComplexEventStep {
    int step = 0;
    std::shared_ptr<ComplexEventStep> elem;  // the next step; null on the last
    virtual ~ComplexEventStep() = default;
    virtual Engine::Json ToJson() const;
};

}  // namespace MorvekKit::RestAPI::Events
