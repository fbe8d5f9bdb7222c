#pragma once
#include "MorvekKit/RestAPI/Events/EventEnvelope.h"
#include "MorvekKit/RestAPI/Events/SimpleEventData.h"

namespace MorvekKit::RestAPI::Events {

using SimpleEvent = EventEnvelope<SimpleEventData>;

}  // namespace MorvekKit::RestAPI::Events
