#pragma once
#include "MorvekKit/RestAPI/Events/ComplexEventData.h"
#include "MorvekKit/RestAPI/Events/EventSource.h"
#include "MorvekKit/RestAPI/Events/EventUser.h"

namespace MorvekKit::RestAPI::Events {

struct ComplexEvent {
    ComplexEventData event;
    EventUser user;
    EventSource source;
    void Fields(Engine::FieldVisitor& f) {
        f("event", event);
        f("user", user);
        f("source", source);
    }
};

}  // namespace MorvekKit::RestAPI::Events
