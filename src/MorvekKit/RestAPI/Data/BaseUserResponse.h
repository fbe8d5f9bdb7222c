/*
 * Extends the base reply with a user record: Fields visits code first, then user, and both derived
 * replies inherit this unchanged.
 */
#pragma once
#include "MorvekKit/RestAPI/Data/BaseResponse.h"
#include "MorvekKit/RestAPI/Data/UserData.h"

namespace MorvekKit::RestAPI {

struct BaseUserResponse : BaseResponse {
    UserData user;
    void Fields(Engine::FieldVisitor& f) override {
        BaseResponse::Fields(f);
        f("user", user);
    }
};

struct LoginResponse : BaseUserResponse {};
struct NewGameResponse : BaseUserResponse {};

}  // namespace MorvekKit::RestAPI
