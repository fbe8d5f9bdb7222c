/*
 * Concrete client: the calls of IRestAPI plus launch, login, new game and the session token.
 * Requests go through the private Queue() into the NetSystem given at construction. The token is
 * empty until SetToken() runs, which also updates the NetSystem's own copy, so change it only
 * through that method.
 */
#pragma once
#include "MorvekKit/RestAPI/Data/AuthLaunchData.h"
#include "MorvekKit/RestAPI/Data/LoginData.h"
#include "MorvekKit/RestAPI/Data/NewGameData.h"
#include "MorvekKit/RestAPI/IRestAPI.h"
#include "engine/core/Ref.h"

namespace MorvekKit::Network {
class NetSystem;
}

namespace MorvekKit::RestAPI {

class AuthLaunchRequest;
class AuthLoginRequest;
class AuthNewGameRequest;

class MorvekRestAPI final : public IRestAPI {
public:
    // The versions and advertising id have no setters, so a change in any of them needs a new
    // client.
    MorvekRestAPI(Network::NetSystem* netSystem, std::string appVersion, std::string pluginVersion,
                  std::string advertisingId);

    // Stores the token and writes it into the queue's header field.
    void SetToken(const std::string& token);
    // Returns a reference into the client: copy the text if it must outlast the client or the next
    // SetToken().
    const std::string& Token() const { return token_; }

    // These three are not in IRestAPI, so they need the concrete type. None of them calls
    // SetToken(); a token from a reply has to be passed on separately.
    std::shared_ptr<AuthLaunchRequest> Launch(AuthLaunchData data);
    std::shared_ptr<AuthLoginRequest> Login(LoginData data);
    std::shared_ptr<AuthNewGameRequest> StartNewGame(NewGameData data);

    std::shared_ptr<StatsInstallRequest> Install(StatsInstallData data) override;
    std::shared_ptr<StatsSendAttributionRequest> SendAttribution(StatsAttributionData data) override;
    std::shared_ptr<AuthLiveRequest> NotifySessionInProgress() override;
    std::shared_ptr<TrackEventRequest> TrackEvent(const std::string& eventName,
                                                  const std::map<std::string, Engine::Json>& payload) override;
    std::shared_ptr<TrackEventRequest> TrackEvent(const std::string& eventName,
                                                  const std::string& payloadJson) override;
    std::shared_ptr<TrackComplexEventRequest> TrackComplexEvent(Events::ComplexEventData data, Events::EventUser user,
                                                                Events::EventSource source) override;
    std::shared_ptr<TrackSimpleEventRequest> TrackSimpleEvent(Events::SimpleEventData data, Events::EventUser user,
                                                              Events::EventSource source) override;
    std::shared_ptr<TrackExternalPaymentEventRequest> TrackExternalPaymentEvent(
        const std::string& productId, const std::string& receipt, const std::string& currencyCode,
        const std::string& devPayload, double unitPrice, const std::string& signature) override;

private:
    template <class R>
    std::shared_ptr<R> Queue(std::shared_ptr<R> request);

    // Read through get() and tested before each use, since it can be null.
    Engine::Ref<Network::NetSystem> net_;
    std::string appVersion_, pluginVersion_, advertisingId_, token_;
};

}  // namespace MorvekKit::RestAPI
