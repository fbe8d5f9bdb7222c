/*
 * Login request body: a plain record whose Fields() hands each member to a visitor under its wire
 * name, in the order written there.
 */
#pragma once
#include <optional>
#include <string>

#include "engine/formats/FieldVisitor.h"

namespace MorvekKit::RestAPI {

struct LoginData {
    std::string appleId;
    std::string deviceId;
    std::string facebookId;
    std::string googleId;
    std::string language;
    std::string name;
    // Starts out true, so a body the caller leaves alone reports a start.
    bool start = true;
    std::string v;
    std::string appUserId;
    void Fields(Engine::FieldVisitor& f) {
        f("appleId", appleId);
        f("deviceId", deviceId);
        f("facebookId", facebookId);
        f("googleId", googleId);
        f("language", language);
        f("name", name);
        f("start", start);
        f("v", v);
        f("appUserId", appUserId);
    }
};

}  // namespace MorvekKit::RestAPI
