#pragma once
#include "MorvekKit/RestAPI/Events/ComplexEventData.h"
#include "MorvekKit/RestAPI/Events/EventEnvelope.h"

namespace MorvekKit::RestAPI::Events {

using ComplexEvent = EventEnvelope<ComplexEventData>;

}  // namespace MorvekKit::RestAPI::Events
