#pragma once
// Brings the newer kit up once per launch: advertising id, request queue and REST client, install
// tracking on the first launch, authorisation, the two attribution services, liveness reports
// and the attribution record once per install. Single; survives scene changes.
#include <memory>
#include <optional>
#include <string>

#include "MorvekKit/Network/NetSystem.h"
#include "MorvekKit/Tools/AdvertisingIdHelper.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace MorvekKit::RestAPI {
class MorvekRestAPI;
}

namespace MorvekKit {

class MorvekKitConfig;

class MorvekKitStartUp : public Engine::Behaviour {
public:
    static constexpr const char* MorvekKitVersion = "0.6.44";
    // A suspended queue resumes after this pause, doubled at each suspension in a row up to the longest.
    static constexpr double kFirstResumePause = 5.0;
    static constexpr double kLongestResumePause = 300.0;

    static MorvekKitStartUp* Instance() { return _instance.get(); }
    static inline bool IsInitialized = false;
    static inline std::string ExternalUserId;
    static inline AdvertisingIdSharingStatus ExternalAdvertisingIdSharingStatus = AdvertisingIdSharingStatus::Waiting;

    std::string ApplicationVersion;
    bool _autoInitializeOnStart = true;

    void Fields(Engine::FieldVisitor& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void StartInitialization();
    // The base URL the kit uses: the command line's backend URL, else the configured one; nothing
    // when it is neither https nor http to this machine.
    static std::optional<std::string> CheckedBaseUrl(const MorvekKitConfig& config);
    static bool IsAllowedBaseUrl(const std::string& url);

    // Statics back to their launch values (tests, a new run).
    static void ResetStatics();

private:
    Engine::Routine Initialize();
    Engine::Routine TrackInstall(bool restored);
    Engine::Routine NotifyPlaySessionInProgress(float periodSeconds);
    Engine::Routine InitAndSendAttributionIfNeeded();
    Engine::Routine InitAppsFlyer();
    Engine::Routine InitTenjin();
    Engine::Routine ResumeAfterPause(Network::RequestHandlerBase::RecheckRequest recheck);
    void OnSuspended(const Network::RequestHandlerBase::RecheckRequest& recheck);
    std::optional<std::string> AppIdText() const;

    static inline Engine::Ref<MorvekKitStartUp> _instance;
    bool startedFromCode_ = false;
    bool initializationStarted_ = false;
    std::shared_ptr<RestAPI::MorvekRestAPI> restApi_;
    std::shared_ptr<MorvekKitConfig> config_;
    double resumePause_ = kFirstResumePause;
    GameCore::GameEvent<>::Handler unauthorizedHandler_;
    GameCore::GameEvent<std::pair<Network::NetSystem::RequestPtr, int64_t>>::Handler failedHandler_;
    GameCore::GameEvent<Network::NetSystem::RequestPtr>::Handler doneHandler_;
};

}  // namespace MorvekKit
