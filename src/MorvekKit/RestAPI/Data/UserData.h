/*
 * Flat user record with a numeric id, a token and per-service ids; Fields() ties each to its key.
 */
#pragma once
// The user of an authorisation reply.
#include <string>

#include "engine/formats/FieldVisitor.h"

namespace MorvekKit::RestAPI {

struct UserData {
    // Stays 0 until a value is written through Fields().
    int id = 0;
    std::string name;
    std::string token;
    std::string appleId;
    std::string facebookId;
    std::string googleId;
    void Fields(Engine::FieldVisitor& f) {
        f("id", id);
        f("name", name);
        f("token", token);
        f("appleId", appleId);
        f("facebookId", facebookId);
        f("googleId", googleId);
    }
};

}  // namespace MorvekKit::RestAPI
