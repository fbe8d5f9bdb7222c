#pragma once
// One tracked event as it goes out: the event's own body, then who and where it came from.
#include "MorvekKit/RestAPI/Events/EventSource.h"
#include "MorvekKit/RestAPI/Events/EventUser.h"
#include "engine/formats/FieldVisitor.h"

namespace MorvekKit::RestAPI::Events {

template <class TData>
struct EventEnvelope {
    TData event;
    EventUser user;
    EventSource source;
    void Fields(Engine::FieldVisitor& f) {
        f("event", event);
        f("user", user);
        f("source", source);
    }
};

}  // namespace MorvekKit::RestAPI::Events
