/*
 * Pairs LoginData with LoginResponse on the "/login" path and leaves the request handling to
 * AuthRequestBase.
 */
#pragma once
#include "MorvekKit/RestAPI/BaseRequest.h"
#include "MorvekKit/RestAPI/Data/BaseUserResponse.h"
#include "MorvekKit/RestAPI/Data/LoginData.h"

namespace MorvekKit::RestAPI {

class AuthLoginRequest : public AuthRequestBase<LoginData, LoginResponse> {
public:
    explicit AuthLoginRequest(LoginData data) : AuthRequestBase(data, "/login", "login") {}
};

}  // namespace MorvekKit::RestAPI
