/*
 * Binds launch data and the user reply to the "/launch" path; the request handling itself comes
 * from AuthRequestBase.
 */
#pragma once
#include "MorvekKit/RestAPI/BaseRequest.h"
#include "MorvekKit/RestAPI/Data/AuthLaunchData.h"
#include "MorvekKit/RestAPI/Data/BaseUserResponse.h"

namespace MorvekKit::RestAPI {

class AuthLaunchRequest : public AuthRequestBase<AuthLaunchData, BaseUserResponse> {
public:
    explicit AuthLaunchRequest(AuthLaunchData data) : AuthRequestBase(data, "/launch", "launch") {}
};

}  // namespace MorvekKit::RestAPI
