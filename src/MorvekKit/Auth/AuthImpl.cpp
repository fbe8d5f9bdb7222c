/*
 * Obtains a session token and keeps it both in the stored preferences and in the REST client. Each
 * pass of the loop either tests a stored token or, without one, tries a login and then a new game.
 * A rejected token is erased, which sends the next pass down the login path. The user fields of a
 * successful reply are saved for later runs.
 */
#include "MorvekKit/Auth/AuthImpl.h"

#include <algorithm>
#include <stdexcept>

#include "MorvekKit/RestAPI/MorvekRestAPI.h"
#include "MorvekKit/RestAPI/Requests/AuthLaunchRequest.h"
#include "MorvekKit/RestAPI/Requests/AuthLoginRequest.h"
#include "MorvekKit/RestAPI/Requests/AuthNewGameRequest.h"
#include "MorvekKit/StartUp/MorvekKitStartUp.h"
#include "MorvekKit/Tools/AdvertisingIdHelper.h"
#include "MorvekKit/Tools/Logger.h"
#include "MorvekKit/Tools/PrefsStorage.h"

namespace MorvekKit {

using namespace MorvekKit::RestAPI;

Engine::Routine AuthImpl::Authorize(std::shared_ptr<MorvekRestAPI> restApi, std::string appVersion,
                                    std::string pluginVersion, std::optional<std::string> appId) {
    _tokenTestSuccess = false;
    // Kept beyond the routine so that ResetToken can also clear the client's token.
    _restApi = restApi;
    int passesWithoutToken = 0;
    double pause = kFirstRetryPause;
    while (!_tokenTestSuccess) {
        std::optional<std::string> stored = PrefsStorage::Token();
        if (stored) {
            restApi->SetToken(*stored);
            AuthLaunchData launch{appVersion, pluginVersion};
            auto request = restApi->Launch(launch);
            co_await request->WaitForResponse();
            // Zero and negative statuses both keep the token here, while login and new game accept
            // 0 alone.
            if (request->GetResponse()->code.status <= 0) {
                _tokenTestSuccess = true;
            } else {
                // Both copies must go: with the stored one left in place, the next pass would test
                // the same token again.
                PrefsStorage::SetToken(std::nullopt);
                restApi->SetToken("");
            }
            // The pass counter is not raised on this path, so a rejected token adds no pause
            // before the login.
            continue;
        }

        // With every attempt failing, the first pass runs at once and the following ones wait 1,
        // 2, 4, 8, 16, 32 and then 60 seconds, since 64 is cut to the limit.
        if (passesWithoutToken > 0) {
            co_await Engine::WaitForSecondsRealtime{static_cast<float>(pause)};
            pause = std::min(pause * 2, kLongestRetryPause);
        }

        LoginData login;
        login.appleId = PrefsStorage::AppleId().value_or("");
        login.deviceId = AdvertisingIdHelper::DeviceId();
        login.facebookId = PrefsStorage::FacebookId().value_or("");
        login.googleId = PrefsStorage::GoogleId().value_or("");
        login.language = PrefsStorage::Language().value_or("");
        login.name = PrefsStorage::Username().value_or("");
        login.start = true;
        login.v = appVersion;
        login.appUserId = MorvekKitStartUp::ExternalUserId;
        auto loginRequest = restApi->Login(login);
        co_await loginRequest->WaitForResponse();
        auto loginReply = loginRequest->GetResponse();
        if (loginReply->code.status == 0) {
            // A reply without a token throws here, which ends the routine before the client's
            // token is set.
            ApplyUserDataFromResponse(*loginReply);
            restApi->SetToken(loginReply->user.token);
            _tokenTestSuccess = true;
            continue;
        }
        Logger::Log("Failed to login with " + std::to_string(loginReply->code.status) + " (" +
                    loginReply->code.message + ") -- probably new game haven't been started yet, starting new game...");

        NewGameData game;
        game.appId = appId.value_or("");
        game.deviceId = AdvertisingIdHelper::DeviceId();
        game.language = PrefsStorage::Language().value_or("");
        game.start = true;
        game.v = appVersion;
        game.pluginVersion = pluginVersion;
        auto gameRequest = restApi->StartNewGame(game);
        co_await gameRequest->WaitForResponse();
        auto gameReply = gameRequest->GetResponse();
        if (gameReply->code.status == 0) {
            ApplyUserDataFromResponse(*gameReply);
            restApi->SetToken(gameReply->user.token);
            _tokenTestSuccess = true;
            continue;
        }
        Logger::LogError("Unexpectedly failed to start new game with " + std::to_string(gameReply->code.status) + " (" +
                         gameReply->code.message + ")");
        // Reached only when login and new game have both failed in the same pass.
        ++passesWithoutToken;
    }
}

void AuthImpl::ResetToken() {
    PrefsStorage::SetToken(std::nullopt);
    // There is no client before the first Authorize or after Reset; the stored token is erased
    // regardless.
    if (_restApi) _restApi->SetToken("");
}

void AuthImpl::ApplyUserDataFromResponse(const BaseUserResponse& response) {
    const UserData& user = response.user;
    // Checked before the first write, so a reply without a token leaves the stored user as it was.
    if (user.token.empty()) throw std::runtime_error("The authorisation reply carries no token");
    PrefsStorage::SetToken(user.token);
    PrefsStorage::SetUserId(user.id);
    PrefsStorage::SetUsername(user.name);
    PrefsStorage::SetFacebookId(user.facebookId);
    PrefsStorage::SetGoogleId(user.googleId);
    PrefsStorage::SetAppleId(user.appleId);
}

}  // namespace MorvekKit
