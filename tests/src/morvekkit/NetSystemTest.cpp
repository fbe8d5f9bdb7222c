// The kit's request queue against the stand-in's faults.
#include <memory>
#include <vector>

#include "KitFixture.h"
#include "MorvekKit/Network/NetSystem.h"
#include "MorvekKit/RestAPI/Data/AuthLaunchData.h"
#include "MorvekKit/RestAPI/Data/PayData.h"
#include "MorvekKit/RestAPI/Requests/AuthLaunchRequest.h"
#include "MorvekKit/RestAPI/Requests/AuthLiveRequest.h"
#include "MorvekKit/RestAPI/Requests/TrackExternalPaymentEventRequest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using namespace MorvekKit;
using namespace MorvekKit::RestAPI;
using Network::NetSystem;
using Network::RequestHandlerBase;

namespace KitTesting {
namespace {

class QueueTest : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        auto* go = h().runtime().CreateGameObject("Kit");
        net = go->AddComponent<NetSystem>();
        net->SetBaseUrl(server().url());
        net->SetAuthToken(NewUserToken("queue-device"));
        failedHandler = [this](const std::pair<NetSystem::RequestPtr, int64_t>& f) { failures.push_back(f); };
        NetSystem::onRequestFailed.Subscribe(failedHandler);
        doneHandler = [this](const NetSystem::RequestPtr&) { ++done; };
        NetSystem::onRequestDone.Subscribe(doneHandler);
        unauthorizedHandler = [this] { ++unauthorized; };
        NetSystem::onUnauthorized.Subscribe(unauthorizedHandler);
        h().Step();  // the queue routine starts
    }
    // The handlers capture this and the events are static, so they are removed while the fixture
    // exists. The base TearDown follows because it destroys the harness, and net with it.
    void TearDown() override {
        NetSystem::onRequestFailed.UnSubscribe(failedHandler);
        NetSystem::onRequestDone.UnSubscribe(doneHandler);
        NetSystem::onUnauthorized.UnSubscribe(unauthorizedHandler);
        KitFixture::TearDown();
    }

    // The request is returned even when the queue refused it as a duplicate, so a caller has to
    // watch IsComplete. Three failures drop this kind of request and the queue moves on.
    std::shared_ptr<AuthLiveRequest> Live() {
        auto r = std::make_shared<AuthLiveRequest>();
        net->AddRequest(r);
        return r;
    }
    // Unlike Live, this request is mandatory: after three failures it stays at the head and the
    // queue stops.
    std::shared_ptr<AuthLaunchRequest> Launch() {
        auto r = std::make_shared<AuthLaunchRequest>(AuthLaunchData{"1.0", "0.6.44"});
        net->AddRequest(r);
        return r;
    }

    NetSystem* net = nullptr;
    // Each entry pairs the request with its status code, which is 0 when no answer came at all.
    std::vector<std::pair<NetSystem::RequestPtr, int64_t>> failures;
    int done = 0;
    int unauthorized = 0;
    GameCore::GameEvent<std::pair<NetSystem::RequestPtr, int64_t>>::Handler failedHandler;
    GameCore::GameEvent<NetSystem::RequestPtr>::Handler doneHandler;
    GameCore::GameEvent<>::Handler unauthorizedHandler;
};

// The plain path with no fault set. An Error.status of 0 stands for success, and the done event
// must come exactly once.
TEST_F(QueueTest, AnsweredRequestCompletesWithItsStatusAndReply) {
    auto r = Launch();
    ASSERT_TRUE(StepUntil([&] { return r->IsComplete; }, 10));  // queued, sent, answered: 3 frames unloaded
    EXPECT_EQ(r->Error.status, 0);
    EXPECT_EQ(r->GetResponse()->user.name, "Player1");
    EXPECT_EQ(net->QueuedCount(), 0u);
    EXPECT_EQ(done, 1);
}

// The fault covers exactly the three tries. Every try logs an error and reaches the server, but
// the failure event is raised once, after the last. The launch request behind it then completes,
// which shows that the queue went on.
TEST_F(QueueTest, LivenessFailingThreeTimesIsDroppedAndTheQueueGoesOn) {
    server().Fault({{"route", "/auth/live"}, {"kind", "http500"}, {"count", 3}});
    auto live = Live();
    auto launch = Launch();
    ASSERT_TRUE(StepUntil([&] { return launch->IsComplete; }, 200));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].first, live);
    EXPECT_EQ(failures[0].second, 500);
    EXPECT_FALSE(live->IsComplete);
    EXPECT_TRUE(net->IsProcessing());
    EXPECT_EQ(CountRoute("/auth/live"), 3);
    EXPECT_EQ(CountLog("<color=red>/auth/live error:</color>", Engine::LogType::Error), 3);
}

// The callback handed to the connection handler is kept and called later, as a retry button would
// do. Two seconds of frames, 60 at 30 a second, show that nothing is sent meanwhile. The fault is
// used up after three calls, so the fourth launch call succeeds and the waiting request follows.
TEST_F(QueueTest, MandatoryRequestFailingThreeTimesSuspendsTheQueueUntilRechecked) {
    RequestHandlerBase::RecheckRequest recheck;
    net->requestHandler().SetOnConnectionProblem([&](RequestHandlerBase::RecheckRequest r) { recheck = r; });
    server().Fault({{"route", "/auth/launch"}, {"kind", "http500"}, {"count", 3}});
    auto launch = Launch();
    auto live = Live();
    ASSERT_TRUE(StepUntil([&] { return !failures.empty(); }, 200));
    EXPECT_EQ(failures[0].second, 500);
    h().Step(60);
    EXPECT_FALSE(net->IsProcessing());
    EXPECT_FALSE(launch->IsComplete);
    EXPECT_EQ(CountRoute("/auth/live"), 0);  // queued behind, unsent
    ASSERT_TRUE(recheck);
    recheck();
    ASSERT_TRUE(StepUntil([&] { return live->IsComplete; }, 60));
    EXPECT_TRUE(launch->IsComplete);
    EXPECT_EQ(CountRoute("/auth/launch"), 4);  // the head went again from its first try
}

// No count is given, so the fault holds for all tries. Three more seconds of frames leave the
// route at 3 calls and the warning at 1, so a suspended queue neither retries nor repeats itself.
TEST_F(QueueTest, MandatoryFailureWithoutHandlerWarnsAndStaysSuspended) {
    server().Fault({{"route", "/auth/launch"}, {"kind", "http500"}});
    auto launch = Launch();
    ASSERT_TRUE(StepUntil([&] { return !failures.empty(); }, 200));
    h().Step(90);
    EXPECT_FALSE(net->IsProcessing());
    EXPECT_EQ(CountLog("Connection problem happened, NetSystem is suspended", Engine::LogType::Warning), 1);
    EXPECT_EQ(CountRoute("/auth/launch"), 3);
}

TEST_F(QueueTest, HeldReplyTimesOutAfterFiveSecondsAndIsRetriedOnTheNextFrame) {
    // The reply is held for 600 s, far beyond the limit, and only once, so the second try is
    // answered normally.
    server().Fault({{"route", "/auth/live"}, {"kind", "delay"}, {"ms", 600000}, {"count", 1}});
    auto live = Live();
    h().Step();  // sent
    const double sent = h().realClock().Seconds();
    // Five seconds are 150 frames at 30 a second, so 200 leave room. The tolerance of 0.1 s below
    // equals three frames.
    ASSERT_TRUE(StepUntil([&] { return CountLog("Request TimeOut [/auth/live]", Engine::LogType::Error) == 1; }, 200));
    EXPECT_NEAR(h().realClock().Seconds() - sent, 5.0, 0.1);
    ASSERT_TRUE(StepUntil([&] { return live->IsComplete; }, 200));
    EXPECT_EQ(CountRoute("/auth/live"), 2);
    EXPECT_EQ(live->Error.status, 0);
}

// Three tries of 5 s take 15 s, or 450 frames, and the limit of 600 frames is 20 s. The code is 0
// because no reply arrived to supply one.
TEST_F(QueueTest, ThreeTimedOutTriesReportNoResponseCode) {
    server().Fault({{"route", "/auth/live"}, {"kind", "delay"}, {"ms", 600000}});
    auto live = Live();
    ASSERT_TRUE(StepUntil([&] { return !failures.empty(); }, 30 * 20));
    EXPECT_EQ(failures[0].second, 0);
    EXPECT_EQ(CountLog("Request TimeOut [/auth/live]", Engine::LogType::Error), 3);
    server().Reset();  // ends the held replies
}

// The limit depends on the route: this one gets 15 s, where the liveness request gets 5. That is
// 450 frames, within the 600 allowed here.
TEST_F(QueueTest, PaymentPathWaitsFifteenSecondsPerTry) {
    server().Fault({{"route", "/external/pay/google"}, {"kind", "delay"}, {"ms", 600000}, {"count", 1}});
    PayData pay;
    pay.bill = "receipt";
    pay.sig = "signature";
    auto r = std::make_shared<TrackExternalPaymentEventRequest>(pay, PayMarket::google);
    net->AddRequest(r);
    h().Step();
    const double sent = h().realClock().Seconds();
    ASSERT_TRUE(StepUntil([&] { return CountLog("Request TimeOut [/external/pay/google]") == 1; }, 600));
    EXPECT_NEAR(h().realClock().Seconds() - sent, 15.0, 0.1);
}

// A try that timed out is repeated on the next frame, but one that fails at once has to wait. The
// error must show within 5 frames, and the second call about 30 frames, one second, after it.
TEST_F(QueueTest, ErrorInTheFirstFrameWaitsAFullSecondBeforeTheNextTry) {
    server().Fault({{"route", "/auth/live"}, {"kind", "http500"}, {"count", 1}});
    auto live = Live();
    ASSERT_TRUE(StepUntil([&] { return CountLog("<color=red>/auth/live error:</color>") == 1; }, 5));
    const double failedAt = h().realClock().Seconds();
    ASSERT_TRUE(StepUntil([&] { return CountRoute("/auth/live") == 2; }, 60));
    EXPECT_NEAR(h().realClock().Seconds() - failedAt, 1.0, 0.1);
    ASSERT_TRUE(StepUntil([&] { return live->IsComplete; }, 200));
}

struct BodyCase {
    const char* kind;
    const char* log;
};

class OddBodyTest : public QueueTest, public ::testing::WithParamInterface<BodyCase> {};

// A reply without a usable body still counts as an answer: the request completes within 10 frames,
// well before a retry after one second could happen, and the queue keeps running.
TEST_P(OddBodyTest, CompletesWithoutStatusHandling) {
    server().Fault({{"route", "/auth/launch"}, {"kind", GetParam().kind}, {"count", 1}});
    auto r = Launch();
    ASSERT_TRUE(StepUntil([&] { return r->IsComplete; }, 10));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(r->Error.status, 0);
    EXPECT_EQ(CountLog(GetParam().log), 1);
    EXPECT_TRUE(net->IsProcessing());
}

// The test name is taken from kind, so a new case needs a unique kind made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Bodies, OddBodyTest,
                         ::testing::Values(BodyCase{"empty", "<color=#FFCC00>/auth/launch response is empty</color>"},
                                           BodyCase{"nonjson", "NetSystem can not parse JSON"}),
                         [](const auto& info) { return std::string(info.param.kind); });

// A 401 is not a failed try. The request completes with the status in its Error, the event is
// raised once, and the queue goes on without a retry.
TEST_F(QueueTest, Status401IsAnsweredAsAReplyAndRaisesUnauthorized) {
    server().Fault({{"route", "/auth/launch"}, {"kind", "status401"}, {"count", 1}});
    auto r = Launch();
    ASSERT_TRUE(StepUntil([&] { return r->IsComplete; }, 10));
    EXPECT_EQ(r->Error.status, 401);
    EXPECT_EQ(unauthorized, 1);
    ASSERT_NE(r->GetResponseObject(), nullptr);  // handed to HandleResponse
    EXPECT_TRUE(net->IsProcessing());
}

// A 402 neither completes the request nor drops it. The queue stops with both requests in it and
// the second one unsent. Calling the kept callback sends the launch request again, so the route
// shows 2 calls, and the final status is 0 because the second answer replaced the 402.
TEST_F(QueueTest, Status402HoldsTheRequestAndSendsItAgainOnResume) {
    RequestHandlerBase::RecheckRequest recheck;
    net->requestHandler().SetOnServerUpdating([&](RequestHandlerBase::RecheckRequest r) { recheck = r; });
    server().Fault({{"route", "/auth/launch"}, {"kind", "status402"}, {"count", 1}});
    auto r = Launch();
    auto live = Live();
    h().Step(30);
    EXPECT_FALSE(r->IsComplete);
    EXPECT_FALSE(net->IsProcessing());
    EXPECT_EQ(net->QueuedCount(), 2u);
    EXPECT_EQ(CountRoute("/auth/live"), 0);
    ASSERT_TRUE(recheck);
    recheck();
    ASSERT_TRUE(StepUntil([&] { return live->IsComplete; }, 30));
    EXPECT_TRUE(r->IsComplete);
    EXPECT_EQ(r->Error.status, 0);
    EXPECT_EQ(CountRoute("/auth/launch"), 2);
}

TEST_F(QueueTest, Status402WithoutHandlerWarns) {
    server().Fault({{"route", "/auth/launch"}, {"kind", "status402"}, {"count", 1}});
    // The returned pointer is not needed, as the queue holds the request itself.
    Launch();
    h().Step(10);
    EXPECT_FALSE(net->IsProcessing());
    EXPECT_EQ(CountLog("Server updating happened, but no handlers are registered", Engine::LogType::Warning), 1);
}

// The broken call and its repeat are both on the server's record, hence 2 calls against one logged
// error. The 90 frames, three seconds, include the one-second wait between tries.
TEST_F(QueueTest, DroppedConnectionCountsAsAFailedTry) {
    server().Fault({{"route", "/auth/live"}, {"kind", "drop"}, {"count", 1}});
    auto live = Live();
    ASSERT_TRUE(StepUntil([&] { return live->IsComplete; }, 90));
    EXPECT_EQ(CountLog("<color=red>/auth/live error:</color>", Engine::LogType::Error), 1);
    EXPECT_EQ(CountRoute("/auth/live"), 2);
}

// The second request has the tag of one still queued, so it is refused when added: the queue holds
// 1 and the route sees one call. Nothing will complete the refused request, so a caller waiting
// for it would wait forever.
TEST_F(QueueTest, DuplicateTagIsDroppedAndItsWaiterNeverEnds) {
    auto first = Live();
    auto second = Live();
    EXPECT_EQ(CountLog("Дублирование запроса", Engine::LogType::Error), 1);
    EXPECT_EQ(net->QueuedCount(), 1u);
    ASSERT_TRUE(StepUntil([&] { return first->IsComplete; }, 10));
    h().Step(30);
    EXPECT_FALSE(second->IsComplete);
    EXPECT_EQ(CountRoute("/auth/live"), 1);
    auto third = Live();  // the tag is free again once the first was answered
    ASSERT_TRUE(StepUntil([&] { return third->IsComplete; }, 10));
}

// Two payments with the same data and market are both accepted, because a request without a tag is
// not compared with others. The second one completing implies that the first was served before it.
TEST_F(QueueTest, RequestsWithoutTagNeverCollide) {
    PayData pay;
    auto a = std::make_shared<TrackExternalPaymentEventRequest>(pay, PayMarket::google);
    auto b = std::make_shared<TrackExternalPaymentEventRequest>(pay, PayMarket::google);
    net->AddRequest(a);
    net->AddRequest(b);
    EXPECT_EQ(net->QueuedCount(), 2u);
    ASSERT_TRUE(StepUntil([&] { return b->IsComplete; }, 20));
    EXPECT_TRUE(a->IsComplete);
}

TEST_F(QueueTest, RequestAndReplyLinesMaskSecretsAndTheHeaderIsNeverLogged) {
    PayData pay;
    pay.bill = "BILL-VALUE-123";
    pay.sig = "SIG-VALUE-456";
    auto r = std::make_shared<TrackExternalPaymentEventRequest>(pay, PayMarket::google);
    net->AddRequest(r);
    // Added after the payment, so once it completes the payment has been handled too, and the log
    // holds the lines of both.
    auto launch = Launch();
    ASSERT_TRUE(StepUntil([&] { return launch->IsComplete; }, 20));
    for (const auto& e : Engine::Debug::Entries()) {
        EXPECT_EQ(e.message.find("BILL-VALUE-123"), std::string::npos) << e.message;
        EXPECT_EQ(e.message.find("SIG-VALUE-456"), std::string::npos) << e.message;
        // The token is sent with requests as a header, so it must not turn up in any log line.
        EXPECT_EQ(e.message.find(net->_authToken), std::string::npos) << e.message;
    }
    // The checks above would also pass if nothing had been logged. These two show that the lines
    // are there, with the values replaced by stars.
    EXPECT_GE(CountLog("\"bill\":\"***\""), 1);
    EXPECT_GE(CountLog("\"token\":\"***\""), 1);  // the launch reply's user token
    for (const auto& rec : server().Record()) {
        std::string body = rec["body"];
        EXPECT_EQ(body.find("BILL-VALUE-123"), std::string::npos);
        EXPECT_EQ(body.find("SIG-VALUE-456"), std::string::npos);
    }
}

}  // namespace
}  // namespace KitTesting
