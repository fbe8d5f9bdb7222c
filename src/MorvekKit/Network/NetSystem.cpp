/*
 * Sends queued requests one at a time from a coroutine that Start launches and that works on the
 * front of the queue. A reply is stored in the request, announced through the static events and
 * passed to the handler, whose answer decides whether the request is finished or the queue stops
 * with it still in front. A failed try also leaves the request in front, so it is sent again
 * before anything behind it. SingleRequest runs beside this on a coroutine of its own, with the
 * same base URL, token and handler.
 */
#include "MorvekKit/Network/NetSystem.h"

#include <algorithm>

#include "MorvekKit/RestAPI/BaseRequest.h"
#include "MorvekKit/Tools/SecretMask.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/JsonUtility.h"
#include "engine/net/WebRequest.h"

namespace MorvekKit::Network {

ENGINE_REGISTER(NetSystem, "MorvekKit.Network.NetSystem").Base("Engine.Behaviour");

namespace {
constexpr int kTries = 3;

// A payment path ("pay" after the first character) waits longer.
double TimeLimit(const std::string& url) { return url.find("pay", 1) != std::string::npos ? 15.0 : 5.0; }
}  // namespace

NetSystem::NetSystem() : requestHandler_(std::make_unique<RequestHandlerBase>()) {}

// Clears the static reference only while it still names this object, so an older instance going
// away does not wipe out one that woke later.
NetSystem::~NetSystem() {
    if (instance_.get() == this) instance_.Reset();
}

// Without a current runtime the clock stands at 0, so elapsed time stays 0 and no try runs out of
// time.
double NetSystem::RealNow() {
    auto* rt = Engine::Runtime::Current();
    return rt ? rt->realClock().Seconds() : 0.0;
}

void NetSystem::Awake() {
    instance_.Reset(this);
    // Kept in a member because OnDestroy has to unsubscribe this same handler.
    unauthorizedHandler_ = [](const RequestHandlerBase::RecheckRequest&) { onUnauthorized.Invoke(); };
    requestHandler_->OnUnauthorized.Subscribe(unauthorizedHandler_);
}

void NetSystem::Start() { StartRoutine(ProcessQueue()); }

void NetSystem::OnDestroy() {
    requestHandler_->OnUnauthorized.UnSubscribe(unauthorizedHandler_);
    if (instance_.get() == this) instance_.Reset();
}

// A request being sent stays in the queue until it is finished, so its tag blocks duplicates too.
// Requests with an empty tag are not compared.
void NetSystem::AddRequest(RequestPtr newRequest) {
    if (!newRequest) return;
    const std::string& tag = newRequest->Tag();
    if (!tag.empty()) {
        for (const auto& queued : requestsQueue_) {
            if (queued->Tag() == tag) {
                Engine::Debug::LogError("Дублирование запроса");
                return;
            }
        }
    }
    requestsQueue_.push_back(std::move(newRequest));
}

Engine::Routine NetSystem::ProcessQueue() {
    // Counts failed tries in a row; it lives outside the loop because each try is one full pass.
    int tries = 0;
    for (;;) {
        while (!isProcessing_ || requestsQueue_.empty()) co_await Engine::WaitForNextFrame{};

        // This copy of the pointer keeps the request, and the url reference into it, alive across
        // the waits and after the pop.
        RequestPtr request = requestsQueue_.front();
        const std::string& url = request->Request.url;
        auto http = request->Request.GetRequest(_baseUrl, true);
        Engine::Debug::Log("<color=yellow>" + url + " request:</color> " +
                           SecretMask::Mask(request->Request.postData.value_or("")));
        if (!_authToken.empty()) http->SetRequestHeader("token", _authToken);
        http->SendWebRequest();
        onRequestSent.Invoke(request);

        const double start = RealNow();
        const double limit = TimeLimit(url);
        double elapsed = 0;
        bool timedOut = false;
        while (!http->isDone()) {
            elapsed = RealNow() - start;
            if (elapsed >= limit) {
                Engine::Debug::LogError("Request TimeOut [" + url + "]");
                timedOut = true;
                break;
            }
            co_await Engine::WaitForNextFrame{};
        }

        bool failedTry = timedOut;
        if (!timedOut && http->result() == Engine::WebRequestResult::Success) {
            tries = 0;
            const std::string text = http->text();
            Engine::Debug::Log("<color=#FFCC00>" + url + " response:</color> " + SecretMask::Mask(text));
            // Has to come before the event and the handler, since HandleErrors decides by the
            // status read here.
            request->SetResponse(text);
            onRequestDone.Invoke(request);
            bool complete = true;
            // An empty or non-JSON reply still counts as complete: the request leaves the queue
            // and is not retried.
            if (text.empty()) {
                Engine::Debug::Log("<color=#FFCC00>" + url + " response is empty</color>");
            } else if (!Engine::JsonUtility::IsJsonObject(text)) {
                Engine::Debug::LogError("NetSystem can not parse JSON");
            } else {
                // On false the request stays in front and is sent again after ContinueProcessing.
                // The result is assigned once the handler has returned, so a recheck takes effect
                // only when called later than that.
                isProcessing_ = requestHandler_->HandleErrors(*request);
                if (!isProcessing_)
                    complete = false;
                else
                    requestHandler_->HandleResponse(*request);
            }
            if (complete) {
                request->IsComplete = true;
                if (!requestsQueue_.empty() && requestsQueue_.front() == request) requestsQueue_.pop_front();
            }
        } else if (!timedOut) {
            Engine::Debug::LogError("<color=red>" + url + " error:</color> " + http->error());
            // Waits out what is left of the limit, held between 0 and 1 s: with a 5 s limit, an
            // error at 4.6 s pauses 0.4 s and one at 2 s pauses 1 s.
            const float pause = static_cast<float>(std::min(1.0, std::max(0.0, limit - elapsed)));
            co_await Engine::WaitForSeconds{pause};
            failedTry = true;
        }

        if (failedTry) {
            ++tries;
            if (tries >= kTries) {
                // A try that timed out got no whole response, whatever status line came first.
                const int64_t code = timedOut ? 0 : static_cast<int64_t>(http->responseCode());
                onRequestFailed.Invoke({request, code});
                // The count starts again, so a request kept in front by a suspended queue gets
                // three new tries once it resumes.
                tries = 0;
                isProcessing_ = requestHandler_->HandleTimeout(*request);
                if (isProcessing_ && !requestsQueue_.empty() && requestsQueue_.front() == request)
                    requestsQueue_.pop_front();
            }
            co_await Engine::WaitForNextFrame{};
        }
        http->Dispose();
    }
}

void NetSystem::SingleRequest(RequestPtr request) {
    if (request) StartRoutine(ProcessSingle(std::move(request)));
}

// Taking the pointer by value keeps the request alive in the coroutine. A successful transport
// ends the tries, even when the reply is not JSON.
Engine::Routine NetSystem::ProcessSingle(RequestPtr request) {
    const std::string url = request->Request.url;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        auto http = request->Request.GetRequest(_baseUrl, true);
        Engine::Debug::Log("[Independed] <color=yellow>" + url + " request:</color> " +
                           SecretMask::Mask(request->Request.postData.value_or("")));
        if (!_authToken.empty()) http->SetRequestHeader("token", _authToken);
        http->SendWebRequest();
        const double start = RealNow();
        bool timedOut = false;
        while (!http->isDone()) {
            if (RealNow() - start >= 3.0) {
                Engine::Debug::LogError("Request TimeOut [" + url + "]");
                timedOut = true;
                break;
            }
            co_await Engine::WaitForNextFrame{};
        }
        if (!timedOut && http->result() == Engine::WebRequestResult::Success) {
            const std::string text = http->text();
            Engine::Debug::Log("[Independed] <color=#FFCC00>" + url + " response:</color> " + SecretMask::Mask(text));
            request->SetResponse(text);
            if (Engine::JsonUtility::IsJsonObject(text))
                requestHandler_->HandleResponse(*request);
            else
                Engine::Debug::LogError("NetSystem can not parse JSON");
            request->IsComplete = true;
            co_return;
        }
        if (!timedOut) Engine::Debug::LogError("<color=red>" + url + " error:</color> " + http->error());
        http->Dispose();
        co_await Engine::WaitForNextFrame{};
    }
}

}  // namespace MorvekKit::Network
