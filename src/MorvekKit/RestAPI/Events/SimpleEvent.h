#pragma once
#include "MorvekKit/RestAPI/Events/EventSource.h"
#include "MorvekKit/RestAPI/Events/EventUser.h"
#include "MorvekKit/RestAPI/Events/SimpleEventData.h"

namespace MorvekKit::RestAPI::Events {

struct SimpleEvent {
    SimpleEventData event;
    EventUser user;
    EventSource source;
    void Fields(Engine::FieldVisitor& f) {
        f("event", event);
        f("user", user);
        f("source", source);
    }
};

}  // namespace MorvekKit::RestAPI::Events
