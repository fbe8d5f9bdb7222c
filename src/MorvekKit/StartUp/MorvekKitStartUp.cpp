/*
 * Runs the kit's start-up as one coroutine, Initialize, on a single component that survives scene
 * changes. Awake claims the single slot, and either Start or StartInitialization launches the
 * routine. The stages depend on each other: the advertising id goes into the REST client, the
 * install id is needed by the attribution services, and their results go into the attribution
 * record that is sent last. Handlers subscribed to NetSystem along the way repeat authorisation,
 * restore a lost install and pace a suspended queue until OnDestroy removes them.
 */
#include "MorvekKit/StartUp/MorvekKitStartUp.h"

#include <algorithm>
#include <stdexcept>

#include "MorvekKit/AppsFlyer/AppsFlyerController.h"
#include "MorvekKit/Auth/AuthImpl.h"
#include "MorvekKit/Config/MorvekKitConfig.h"
#include "MorvekKit/Events/MorvekKitEvents.h"
#include "MorvekKit/RestAPI/Data/StatsAttributionData.h"
#include "MorvekKit/RestAPI/Data/StatsInstallData.h"
#include "MorvekKit/RestAPI/MorvekKitRestAPI.h"
#include "MorvekKit/RestAPI/MorvekRestAPI.h"
#include "MorvekKit/RestAPI/Requests/AuthLiveRequest.h"
#include "MorvekKit/RestAPI/Requests/StatsInstallRequest.h"
#include "MorvekKit/RestAPI/Requests/StatsSendAttributionRequest.h"
#include "MorvekKit/Tenjin/TenjinController.h"
#include "MorvekKit/Tools/CookStatsDataHelper.h"
#include "MorvekKit/Tools/InstallReferrerHelper.h"
#include "MorvekKit/Tools/Logger.h"
#include "MorvekKit/Tools/PrefsStorage.h"
#include "engine/core/Asset.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/FieldVisitor.h"
#include "engine/net/BackendUrl.h"

namespace MorvekKit {

ENGINE_REGISTER(MorvekKitStartUp, "MorvekKit.MorvekKitStartUp").Base("Engine.Behaviour");

using Network::NetSystem;

void MorvekKitStartUp::Fields(Engine::FieldVisitor& f) {
    // Left empty, this is filled from the configuration when Initialize runs.
    f("ApplicationVersion", ApplicationVersion);
    f("_autoInitializeOnStart", _autoInitializeOnStart);
}

// Touches the statics only: a living component keeps its flags and running routines and merely
// stops being Instance().
void MorvekKitStartUp::ResetStatics() {
    IsInitialized = false;
    ExternalUserId.clear();
    ExternalAdvertisingIdSharingStatus = AdvertisingIdSharingStatus::Waiting;
    _instance.Reset();
}

// Claims the single slot, or destroys its own object and returns without claiming it. Start
// compares the slot again, so a component turned away here does not launch the routine.
void MorvekKitStartUp::Awake() {
    if (_instance && _instance.get() != this) {
        Logger::LogWarning(" Duplicate MorvekKitStartUp instance found, destroying.");
        Engine::Object::Destroy(gameObject());
        return;
    }
    // Tested before the slot is claimed, so Instance() does not end up pointing at an object that
    // is being destroyed.
    if (MorvekKitConfig::Get()->Server.Mode == ServerMode::None) {
        Logger::LogWarning("Backend is set to None, cancelling start up. See MorvekKit/Edit Settings");
        Engine::Object::Destroy(gameObject());
        return;
    }
    Engine::Object::DontDestroyOnLoad(gameObject());
    _instance.Reset(this);
}

void MorvekKitStartUp::Start() {
    if (_instance.get() != this) return;
    if (_autoInitializeOnStart) {
        initializationStarted_ = true;
        StartRoutine(Initialize());
    }
}

// The handlers are created at different stages of the routine, and a start-up that ended early has
// none of them, so each is tested before it is removed.
void MorvekKitStartUp::OnDestroy() {
    if (unauthorizedHandler_) NetSystem::onUnauthorized.UnSubscribe(unauthorizedHandler_);
    if (failedHandler_) NetSystem::onRequestFailed.UnSubscribe(failedHandler_);
    if (doneHandler_) NetSystem::onRequestDone.UnSubscribe(doneHandler_);
    // Only the owner clears the slot; the destruction of a duplicate must leave the real instance
    // in place.
    if (_instance.get() == this) _instance.Reset();
}

// The manual way in, for components with _autoInitializeOnStart off. With the flag on it logs an
// error and does nothing, because Start launches the routine itself. A second call is ignored.
void MorvekKitStartUp::StartInitialization() {
    if (_autoInitializeOnStart) {
        Engine::Debug::LogError(
            "Установлен параметр AutoInitializeOnStart, но инициализация StartInitialization() так же запущена из "
            "кода. "
            "Нужно оставить что-то одно.");
        return;
    }
    if (initializationStarted_) return;
    initializationStarted_ = true;
    // InitTenjin reads this flag to take the user id from ExternalUserId instead of the install
    // id.
    startedFromCode_ = true;
    StartRoutine(Initialize());
}

// Accepts https with something after the scheme, and http when the host text cut out below is
// localhost, ::1 or a dotted 127.x.x.x address. Other schemes, and text without a scheme, are
// refused.
bool MorvekKitStartUp::IsAllowedBaseUrl(const std::string& url) {
    auto lower = url;
    // Works on a copy, so the caller's URL keeps its case. The unsigned char parameter matters:
    // std::tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower.rfind("https://", 0) == 0) return lower.size() > 8;
    if (lower.rfind("http://", 0) != 0) return false;
    std::string rest = lower.substr(7);
    std::string host;
    // An IPv6 host stands in brackets because it contains colons itself: "[::1]:8080/x" gives the
    // host "::1" and leaves ":8080/x". What follows the bracket must be empty, a port or a path,
    // so "[::1].example.com" is refused.
    if (!rest.empty() && rest[0] == '[') {
        size_t close = rest.find(']');
        if (close == std::string::npos) return false;
        host = rest.substr(1, close - 1);
        rest = rest.substr(close + 1);
        if (!rest.empty() && rest[0] != ':' && rest[0] != '/') return false;
    } else {
        size_t end = rest.find_first_of(":/?#");
        host = rest.substr(0, end);
    }
    if (host.find('@') != std::string::npos) return false;
    if (host == "localhost" || host == "::1") return true;
    // 127.0.0.0/8, written as four decimal parts.
    if (host.rfind("127.", 0) != 0) return false;
    int parts = 0;
    size_t start = 0;
    // The bound includes size() so that a trailing dot yields one more, empty part: "127.0.0.1."
    // is refused.
    while (start <= host.size()) {
        size_t dot = host.find('.', start);
        std::string part = host.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // The order of these tests matters: std::stoi runs only on one to three digits, so it can
        // neither throw nor overflow. "127.example.com" fails on its letters.
        if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string::npos ||
            std::stoi(part) > 255)
            return false;
        ++parts;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return parts == 4;
}

std::optional<std::string> MorvekKitStartUp::CheckedBaseUrl(const MorvekKitConfig& config) {
    std::optional<std::string> url = config.Server.GetCurrentUrl();
    // The override replaces the configured URL before the check, so both are held to the same
    // rule.
    if (auto* rt = Engine::Runtime::Current())
        if (auto* overridden = rt->context().backendUrl; overridden && !overridden->url.empty())
            url = overridden->url;
    // An absent URL gives nullopt silently; a refused one is logged as well. Initialize treats the
    // two alike and starts without networking.
    if (!url) return std::nullopt;
    if (!IsAllowedBaseUrl(*url)) {
        Logger::LogError("The backend URL " + *url +
                         " is neither https nor http to this machine; starting without backend and networking.");
        return std::nullopt;
    }
    while (!url->empty() && url->back() == '/') url->pop_back();
    return url;
}

// Needs config_, so it may be called only after the first stage of Initialize. Modes other than
// StatServer send no application id.
std::optional<std::string> MorvekKitStartUp::AppIdText() const {
    if (config_->Server.Mode != ServerMode::StatServer) return std::nullopt;
    return std::to_string(config_->Server.StatServerConfig.AppId);
}

// The queue calls this when it suspends itself. The wait runs in a routine of its own, so this
// call returns at once.
void MorvekKitStartUp::OnSuspended(const Network::RequestHandlerBase::RecheckRequest& recheck) {
    StartRoutine(ResumeAfterPause(recheck));
}

// The callback is taken by value because a reference parameter could dangle once the coroutine has
// suspended.
Engine::Routine MorvekKitStartUp::ResumeAfterPause(Network::RequestHandlerBase::RecheckRequest recheck) {
    // The pause is read before it is doubled, so suspensions in a row wait 5, 10, 20, 40, 80, 160
    // and then 300 seconds, and 300 from there on.
    const double pause = resumePause_;
    resumePause_ = std::min(resumePause_ * 2, kLongestResumePause);
    Logger::Log("Request queue suspended, resuming in " + std::to_string(static_cast<int>(pause)) + " s.");
    co_await Engine::WaitForSecondsRealtime{static_cast<float>(pause)};
    if (recheck) recheck();
}

// An invalid configuration ends the routine with an exception; a missing or refused backend ends
// it quietly. In both cases IsInitialized is not set, and no REST client exists.
Engine::Routine MorvekKitStartUp::Initialize() {
    // 1. Configuration.
    config_ = MorvekKitConfig::Get();
    Logger::Mode = config_->LogLevel;
    // A version set on the component wins over the configured one.
    if (ApplicationVersion.empty()) ApplicationVersion = config_->VersionConfig.ApplicationVersion;
    std::string error;
    if (!config_->CheckConfigValid(error)) throw std::runtime_error(error);

    // 2. No backend (also a base URL this kit may not talk to).
    std::optional<std::string> baseUrl;
    // In mode None the URL is not looked at, so no URL error is logged for it.
    if (config_->Server.Mode != ServerMode::None) baseUrl = CheckedBaseUrl(*config_);
    if (config_->Server.Mode == ServerMode::None || !baseUrl) {
        Logger::Log("Starting without backend and networking.");
        co_return;
    }

    // 3. An external answer on sharing the advertising id.
    if (config_->Stat.ADIDContestMode == AdvertisingIdContestMode::EXTERNAL) {
        Logger::Log(
            "UseExternalIsAdvertisingIdShared setting is set, waiting until "
            "MorvekKitStartUp.ExternalAdvertisingIdSharingStatus is provided...");
        // There is no time limit: start-up stays here until other code moves the static away from
        // Waiting.
        co_await Engine::WaitWhile(
            [] { return ExternalAdvertisingIdSharingStatus == AdvertisingIdSharingStatus::Waiting; });
        // Indexed by the enum's value, so the order must follow AdvertisingIdSharingStatus: 2
        // gives "Agreed".
        static const char* kNames[] = {"Waiting", "DidNotAsk", "Agreed", "Rejected"};
        Logger::Log(std::string("Using External IsAdvertisingIdShared ") +
                    kNames[static_cast<int>(ExternalAdvertisingIdSharingStatus)] + ".");
    }

    // 4. Advertising id.
    AdvertisingIdHelper::StartReadingAdvertisingId(config_->Stat.EnableChildMode);
    Logger::Log("Awaiting advertising ID...");
    // The id is passed to the REST client's constructor below, so the read must be over before the
    // client is made.
    co_await Engine::WaitUntil([] { return AdvertisingIdHelper::AdvertisingIdRequestFinished(); });
    Logger::Log("Advertising ID await finished, advertising ID is " + AdvertisingIdHelper::AdvertisingId() + ".");

    // 5. Network.
    auto* net = gameObject()->AddComponent<NetSystem>();
    net->SetBaseUrl(*baseUrl);
    // The handlers below hold this reference and test it before use, as they may be called when
    // the component is gone.
    Engine::Ref<MorvekKitStartUp> self(this);
    // With the component gone there is nothing to run the pause on, so the recheck happens at once
    // and the queue is not left suspended.
    auto suspended = [self](const Network::RequestHandlerBase::RecheckRequest& recheck) {
        if (self)
            self->OnSuspended(recheck);
        else if (recheck)
            recheck();
    };
    net->requestHandler().SetOnServerUpdating(suspended);
    net->requestHandler().SetOnConnectionProblem(suspended);
    // A finished request ends the row of suspensions, and the next pause is 5 seconds again. A
    // request with status 402 does not count, so the pause goes on doubling across it.
    doneHandler_ = [self](const NetSystem::RequestPtr& request) {
        if (self && request && request->Error.status != 402) self->resumePause_ = kFirstResumePause;
    };
    NetSystem::onRequestDone.Subscribe(doneHandler_);
    restApi_ = std::make_shared<RestAPI::MorvekRestAPI>(net, ApplicationVersion, MorvekKitVersion,
                                                        AdvertisingIdHelper::AdvertisingId());
    RestAPI::MorvekKitRestAPI::SetInstance(restApi_);

    // 6. Install.
    if (PrefsStorage::InstallId() == -1)
        co_await TrackInstall(false);
    else
        Logger::Log("Not first launch, install ID is " + std::to_string(PrefsStorage::InstallId()) + ".");

    // 7. Attribution services, beside this routine.
    Engine::RoutineHandle appsFlyer, tenjin;
    // Started but not awaited here, so authorisation runs meanwhile. The handles are waited on
    // near the end.
    if (config_->AppsFlyer.EnableAppsflyer) appsFlyer = StartRoutine(InitAppsFlyer());
    if (config_->TenjinConfig.EnableTenjin) tenjin = StartRoutine(InitTenjin());

    // 8. Re-authorisation on a 401 once an authorisation succeeded.
    const std::optional<std::string> appId = AppIdText();
    const std::string version = ApplicationVersion;
    // The version and application id are captured by value, because the handler stays subscribed
    // after this routine's locals are gone. The _tokenTestSuccess test keeps a 401 during the
    // first authorisation from starting a second one beside it.
    unauthorizedHandler_ = [self, appId, version] {
        if (!self || !AuthImpl::_tokenTestSuccess) return;
        self->StartRoutine(AuthImpl::Authorize(self->restApi_, version, MorvekKitVersion, appId));
    };
    NetSystem::onUnauthorized.Subscribe(unauthorizedHandler_);

    // 9, 10. Authorisation.
    co_await AuthImpl::Authorize(restApi_, ApplicationVersion, MorvekKitVersion, appId);
    Logger::Log("Authorization complete.");

    // 11, 12. Events and liveness.
    Events::MorvekKitEvents::Init(restApi_, ApplicationVersion);
    if (config_->SessionTracking.EnableSessionTracking)
        StartRoutine(NotifyPlaySessionInProgress(config_->SessionTracking.RequestPeriodSec));

    // 13, 14.
    if (config_->Purchasing.EnablePurchasing)
        Logger::LogError("Purchasing is enabled but MORVEKKIT_PURCHASING is not defined.");
    // Set before the attribution callbacks are awaited: it tells that authorisation has run and
    // events are set up, not that attribution is complete.
    IsInitialized = true;

    // 15, 16. The attribution services' callbacks.
    if (config_->AppsFlyer.EnableAppsflyer) {
        Logger::Log("Awaiting AppsFlyer callback...");
        // By reference: g++ 12 destroys a co_await temporary's captured copies twice.
        co_await Engine::WaitWhile([&appsFlyer] { return appsFlyer.IsRunning(); });
        Logger::Log("AppsFlyer initialization complete.");
    }
    if (config_->TenjinConfig.EnableTenjin) {
        Logger::Log("Awaiting Tenjin callback...");
        co_await Engine::WaitWhile([&tenjin] { return tenjin.IsRunning(); });
        Logger::Log("Tenjin initialization complete.");
    }

    // 17.
    co_await InitAndSendAttributionIfNeeded();
    Logger::Log("Initialization complete.");
}

// Registers the install with the server and stores the id it returns. It runs with restored false
// on a first launch, and with true when a liveness report is answered with 404. restApi_ must
// exist by then.
Engine::Routine MorvekKitStartUp::TrackInstall(bool restored) {
    Logger::Log("First launch detected, tracking install...");
    auto config = MorvekKitConfig::Get();
    if (config->Stat.UseExternalUserId) {
        Logger::Log("UseExternalUserId setting is set, waiting until MorvekKitStartUp.ExternalUserId is provided...");
        // Without a time limit, like the wait for the sharing status; the first launch goes no
        // further until an id is set.
        co_await Engine::WaitWhile([] { return ExternalUserId.empty(); });
        Logger::Log("Using External UserId " + ExternalUserId + ".");
    }
    // The referrer text goes into the record below, so it has to be there first.
    co_await InstallReferrerHelper::WaitForReferralString();
    std::optional<std::string> appId;
    if (config->Server.Mode == ServerMode::StatServer) appId = std::to_string(config->Server.StatServerConfig.AppId);
    std::optional<std::string> externalUserId;
    // An id that was set is sent even when UseExternalUserId is off; that setting only decides
    // whether to wait for it.
    if (!ExternalUserId.empty()) externalUserId = ExternalUserId;
    auto data =
        RestAPI::StatsInstallData::From(CookStatsDataHelper::CookStatsData(InstallReferrerHelper::GetReferrerString()),
                                        true, ApplicationVersion, MorvekKitVersion, appId, externalUserId, restored);
    auto request = restApi_->Install(std::move(data));
    co_await request->WaitForResponse();
    auto reply = request->GetResponse();
    // Only a successful reply's id is kept: id 0 would hide the install, and -1 tracks it again next launch.
    if (reply->code.status == 0 && reply->userId > 0) {
        PrefsStorage::SetInstallId(reply->userId);
        Logger::Log("Install tracked, obtained install ID " + std::to_string(reply->userId) + ".");
    } else {
        Logger::LogError("Install was not tracked (status " + std::to_string(reply->code.status) + ", " +
                         reply->code.message + ", install ID " + std::to_string(reply->userId) +
                         "); it is tracked again on the next launch.");
    }
}

// Loops for as long as the routine lives, and sends its first report after one full period, not at
// once.
Engine::Routine MorvekKitStartUp::NotifyPlaySessionInProgress(float periodSeconds) {
    Logger::Log("Starting periodic session-in-progress notifications (every " +
                std::to_string(static_cast<int>(periodSeconds)) + " seconds).");
    Engine::Ref<MorvekKitStartUp> self(this);
    // A 404 to a liveness request is taken as the server not knowing this install, so it is
    // tracked anew and a successful reply overwrites the stored id. Other failures are ignored
    // here. The handler is subscribed in this routine, so restoring works only with session
    // tracking enabled.
    failedHandler_ = [self](const std::pair<NetSystem::RequestPtr, int64_t>& failed) {
        if (!self) return;
        if (std::dynamic_pointer_cast<RestAPI::AuthLiveRequest>(failed.first) && failed.second == 404)
            self->StartRoutine(self->TrackInstall(true));
    };
    NetSystem::onRequestFailed.Subscribe(failedHandler_);
    for (;;) {
        co_await Engine::WaitForSeconds{periodSeconds};
        if (restApi_) restApi_->NotifySessionInProgress();
    }
}

Engine::Routine MorvekKitStartUp::InitAndSendAttributionIfNeeded() {
    // The stored flag keeps the record to one successful sending per install. It is set only on
    // status 0 below, so a failed sending leaves it unset.
    if (PrefsStorage::IsAttributionDataSent()) co_return;
    Logger::Log("Sending attribution data...");
    co_await InstallReferrerHelper::WaitForReferralString();
    auto data = RestAPI::StatsAttributionData::From(
        CookStatsDataHelper::CookStatsData(InstallReferrerHelper::GetReferrerString()));
    auto request = restApi_->SendAttribution(std::move(data));
    co_await request->WaitForResponse();
    auto reply = request->GetResponse();
    if (reply->code.status != 0) {
        Logger::LogError("Attribution data have not been sent! Will try again on next application start. Error " +
                         std::to_string(reply->code.status) + ", " + reply->code.message);
    } else {
        Logger::Log("Attribution data sent successfuly");
        PrefsStorage::SetIsAttributionDataSent(true);
    }
}

namespace {
// Instantiates the template and returns its C component, adding one if the template has none. The
// new object owns the component, so callers must not delete it. A template that cannot be loaded
// or instantiated throws.
template <class C>
C* CreateFromTemplate(const char* path) {
    Engine::GameObject* templ = Engine::Resources::LoadTemplate(path);
    Engine::GameObject* go = templ ? Engine::Instantiate(templ) : nullptr;
    if (!go) throw std::runtime_error(std::string("[MorvekKit] No template at ") + path);
    Engine::Object::DontDestroyOnLoad(go);
    C* c = go->GetComponent<C>();
    if (!c) c = go->AddComponent<C>();
    return c;
}
}  // namespace

// The install id is handed over as text. This runs as a separate routine, and Initialize waits for
// its handle to stop running.
Engine::Routine MorvekKitStartUp::InitAppsFlyer() {
    if (PrefsStorage::InstallId() == -1)
        throw std::runtime_error(
            "[MorvekKit] AppsFlyer initialization started, but InstallId is not obtained. InstallId is required for "
            "AppsFlyer initialization.");
    auto* controller = CreateFromTemplate<AppsFlyerController>("templates/MorvekKit/AppsFlyer.json");
    const auto& c = config_->AppsFlyer;
    co_await controller->Init(c.AppKey, c.AppId.value_or(""), c.Host, c.Debug,
                              std::to_string(PrefsStorage::InstallId()));
    Logger::Log("AppsFlyer initialized.");
}

Engine::Routine MorvekKitStartUp::InitTenjin() {
    if (PrefsStorage::InstallId() == -1)
        throw std::runtime_error(
            "[MorvekKit] Tenjin initialization started, but InstallId is not obtained. InstallId is required for "
            "Tenjin "
            "initialization.");
    auto* controller = CreateFromTemplate<TenjinController>("templates/MorvekKit/Tenjin.json");
    int id = PrefsStorage::InstallId();
    // After a manual start the id comes from ExternalUserId: "123" gives 123 and "12ab" gives 12,
    // since std::stoi stops at the first other character. Empty text, "abc" or a number too large
    // for int makes it throw, which gives 0.
    if (startedFromCode_) {
        try {
            id = std::stoi(ExternalUserId);
        } catch (...) {
            id = 0;
        }
    }
    co_await controller->Init(id, config_->TenjinConfig.SDK_Key());
    Logger::Log("Tenjin initialized.");
}

}  // namespace MorvekKit
