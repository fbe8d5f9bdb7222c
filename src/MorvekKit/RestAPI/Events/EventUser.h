/*
 * Plain record of a user's ids, platform and country, which EventEnvelope writes under "user",
 * between the event body and the source.
 */
#pragma once
#include <string>

#include "engine/formats/FieldVisitor.h"

namespace MorvekKit::RestAPI::Events {

// Who sent an event.
struct EventUser {
    // A text here, unlike the int id of UserData.
    std::string id;
    std::string application;
    std::string platform;
    std::string country;
    std::string advertisingId;
    std::string attributionId;
    void Fields(Engine::FieldVisitor& f) {
        f("id", id);
        f("application", application);
        f("platform", platform);
        f("country", country);
        f("advertisingId", advertisingId);
        f("attributionId", attributionId);
    }
};

}  // namespace MorvekKit::RestAPI::Events
