/*
 * Pairs NewGameData with NewGameResponse on the "/new_game" path and leaves the request handling
 * to AuthRequestBase.
 */
#pragma once
#include "MorvekKit/RestAPI/BaseRequest.h"
#include "MorvekKit/RestAPI/Data/BaseUserResponse.h"
#include "MorvekKit/RestAPI/Data/NewGameData.h"

namespace MorvekKit::RestAPI {

class AuthNewGameRequest : public AuthRequestBase<NewGameData, NewGameResponse> {
public:
    explicit AuthNewGameRequest(NewGameData data) : AuthRequestBase(data, "/new_game", "new_game") {}
};

}  // namespace MorvekKit::RestAPI
