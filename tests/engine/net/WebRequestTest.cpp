/*
 * Drives web requests against a loopback server and checks their result, code, text, error and
 * callback. A request is built, optionally given headers and a completion, and sent to a system;
 * the test then polls that system, since callbacks run inside Poll. Slow routes hold a request
 * open so that abort, destruction, timeout and shutdown can be tried midway. Failures found while
 * sending finish the request at once, but their callback still waits for the next Poll.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "LoopbackServer.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestSystem.h"

using Engine::WebRequest;
using Engine::WebRequestResult;
using Engine::WebRequestSystem;

namespace {

// Polls once a "frame" until the condition holds; false after 5 s.
bool PollUntil(WebRequestSystem& system, const std::function<bool()>& done) {
    // The condition is tested before each poll, so one that already holds returns true without
    // polling at all.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        system.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A port on 127.0.0.1 that nobody listens on.
int ClosedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname then reads back.
    addr.sin_port = 0;
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    socklen_t len = sizeof(addr);
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    // The socket was bound but never set to listen, and closing it gives the port up, so a
    // connection there is refused.
    close(fd);
    return ntohs(addr.sin_port);
}

class WebRequestTest : public testing::Test {
protected:
    // Members are destroyed in reverse order, so the system goes before the server its requests
    // talk to.
    LoopbackServer server;
    WebRequestSystem system;
};

TEST_F(WebRequestTest, PostDeliversBodyAndHeadersAndReadsTheAnswer) {
    // The Cyrillic letters take two bytes each in UTF-8, so a length counted in characters would
    // cut the body short.
    const std::string body = R"({"name":"Игрок","n":1})";
    auto req = WebRequest::Post(server.Url("/echo"), body, "application/json");
    req->SetRequestHeader("token", "abc123");
    // A request that was not sent yet already reads as in progress, so this result does not prove
    // that it is under way.
    EXPECT_FALSE(req->isDone());
    EXPECT_EQ(req->result(), WebRequestResult::InProgress);
    req->SendWebRequest(&system);
    ASSERT_TRUE(PollUntil(system, [&] { return req->isDone(); }));

    EXPECT_EQ(req->result(), WebRequestResult::Success);
    EXPECT_EQ(req->responseCode(), 200);
    EXPECT_EQ(req->text(), body);
    EXPECT_EQ(req->error(), "");
    // The server records a request before answering it, so once the answer is in, this is surely
    // the request just sent.
    auto seen = server.Last();
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.body, body);
    // Exactly one, so the given content type replaces a default instead of being added beside it.
    ASSERT_EQ(seen.headers.count("Content-Type"), 1u);
    EXPECT_EQ(seen.headers.find("Content-Type")->second, "application/json");
    ASSERT_EQ(seen.headers.count("token"), 1u);
    EXPECT_EQ(seen.headers.find("token")->second, "abc123");
    EXPECT_EQ(system.ActiveCount(), 0u);
}

TEST_F(WebRequestTest, EmptyPostSendsAnEmptyBody) {
    auto req = WebRequest::Post(server.Url("/echo"), "");
    req->SendWebRequest(&system);
    ASSERT_TRUE(PollUntil(system, [&] { return req->isDone(); }));
    EXPECT_EQ(req->result(), WebRequestResult::Success);
    EXPECT_EQ(server.Last().body, "");
    EXPECT_EQ(req->text(), "");
}

class WebRequestStatus : public WebRequestTest, public testing::WithParamInterface<int> {};

TEST_P(WebRequestStatus, StatusOf400OrMoreIsAnErrorWithCodeAndTextReadable) {
    int status = GetParam();
    auto req = WebRequest::Get(server.Url("/status/" + std::to_string(status)));
    req->SendWebRequest(&system);
    ASSERT_TRUE(PollUntil(system, [&] { return req->isDone(); }));
    EXPECT_EQ(req->responseCode(), status);
    // The text is kept for error codes too, so callers can read the server's explanation.
    EXPECT_EQ(req->text(), "status " + std::to_string(status));
    // 399 still succeeds and 400 is the first error; both are among the values below.
    if (status >= 400) {
        EXPECT_EQ(req->result(), WebRequestResult::ProtocolError);
        EXPECT_NE(req->error().find(std::to_string(status)), std::string::npos) << req->error();
    } else {
        EXPECT_EQ(req->result(), WebRequestResult::Success);
        EXPECT_EQ(req->error(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, WebRequestStatus, testing::Values(200, 201, 399, 400, 401, 404, 500, 503));

TEST_F(WebRequestTest, RefusedConnectionIsAConnectionErrorWithoutCode) {
    auto req = WebRequest::Post("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/x", "{}");
    req->SendWebRequest(&system);
    ASSERT_TRUE(PollUntil(system, [&] { return req->isDone(); }));
    EXPECT_EQ(req->result(), WebRequestResult::ConnectionError);
    // Code 0 means that no HTTP answer came, which sets this apart from a protocol error.
    EXPECT_EQ(req->responseCode(), 0);
    EXPECT_FALSE(req->error().empty());
    EXPECT_EQ(req->text(), "");
}

TEST_F(WebRequestTest, MalformedUrlFailsWithAnError) {
    auto req = WebRequest::Get("nota://url");
    req->SendWebRequest(&system);
    ASSERT_TRUE(PollUntil(system, [&] { return req->isDone(); }));
    EXPECT_EQ(req->result(), WebRequestResult::ConnectionError);
    EXPECT_FALSE(req->error().empty());
}

TEST_F(WebRequestTest, AbortMidRequestEndsItAtOnceWithoutCallback) {
    auto req = WebRequest::Post(server.Url("/slow"), "x");
    bool called = false;
    req->SetCompletion([&](WebRequest&) { called = true; });
    req->SendWebRequest(&system);
    // Waits until the handler has the request, so that the abort really hits it midway.
    ASSERT_TRUE(PollUntil(system, [&] { return server.RequestCount() == 1; }));
    EXPECT_FALSE(req->isDone());
    EXPECT_EQ(system.ActiveCount(), 1u);

    req->Abort();
    // No Poll lies between the abort and these checks: the state changes within Abort itself.
    EXPECT_TRUE(req->isDone());
    EXPECT_EQ(req->result(), WebRequestResult::Aborted);
    EXPECT_EQ(req->responseCode(), 0);
    EXPECT_FALSE(req->error().empty());
    EXPECT_EQ(system.ActiveCount(), 0u);
    // Lets the late answer go out while the system is still polled, to show that it neither
    // changes the result nor calls back.
    server.Release();
    for (int i = 0; i < 20; ++i) system.Poll();
    EXPECT_FALSE(called);
    EXPECT_EQ(req->result(), WebRequestResult::Aborted);
}

TEST_F(WebRequestTest, DestroyingAnUnfinishedRequestAbortsIt) {
    auto req = WebRequest::Get(server.Url("/slow"));
    req->SetCompletion([](WebRequest&) { FAIL() << "no callback for a destroyed request"; });
    req->SendWebRequest(&system);
    ASSERT_TRUE(PollUntil(system, [&] { return server.RequestCount() == 1; }));
    // The system must forget the request here, or the polls below would work on a destroyed
    // object.
    req.reset();
    EXPECT_EQ(system.ActiveCount(), 0u);
    server.Release();
    for (int i = 0; i < 20; ++i) system.Poll();
}

TEST_F(WebRequestTest, TimeoutEndsTheRequestAsAConnectionError) {
    auto req = WebRequest::Get(server.Url("/slow"));
    // It has to run out before the slow route's own wait of 5 s ends, or the request would succeed
    // with the late answer.
    req->timeout = 1;
    req->SendWebRequest(&system);
    ASSERT_TRUE(PollUntil(system, [&] { return req->isDone(); }));
    EXPECT_EQ(req->result(), WebRequestResult::ConnectionError);
    EXPECT_NE(req->error().find("timeout"), std::string::npos) << req->error();
}

TEST_F(WebRequestTest, SeveralRequestsProgressWithinTheFramePoll) {
    // Each answer waits until all three are being served at once, so they must be in flight together.
    std::vector<std::unique_ptr<WebRequest>> reqs;
    // The count must match the server's `together`, which is 3 by default.
    for (int i = 0; i < 3; ++i) {
        reqs.push_back(WebRequest::Get(server.Url("/together")));
        reqs.back()->SendWebRequest(&system);
    }
    EXPECT_EQ(system.ActiveCount(), 3u);
    ASSERT_TRUE(PollUntil(system, [&] {
        for (auto& r : reqs)
            if (!r->isDone()) return false;
        return true;
    }));
    for (auto& r : reqs) {
        EXPECT_EQ(r->result(), WebRequestResult::Success);
        // Requests handled one after another would read "alone" after the server's wait.
        EXPECT_EQ(r->text(), "together");
    }
}

TEST_F(WebRequestTest, CompletionRunsInsidePollAndMayDestroyItsRequest) {
    auto req = WebRequest::Get(server.Url("/status/200"));
    int calls = 0;
    req->SetCompletion([&](WebRequest& r) {
        ++calls;
        EXPECT_TRUE(r.isDone());
        EXPECT_EQ(r.text(), "status 200");
        // Destroys the request that r refers to and that holds this callback, so nothing of r may
        // be used after this line. The system must not touch the request after the callback
        // either.
        req.reset();
    });
    req->SendWebRequest(&system);
    // Sending alone must not call back, even for a quick answer.
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(PollUntil(system, [&] { return calls > 0; }));
    EXPECT_EQ(req, nullptr);
    system.Poll();
    EXPECT_EQ(calls, 1);
}

TEST_F(WebRequestTest, AHeaderWithALineBreakFailsTheRequestInsteadOfForgingHeaders) {
    auto req = WebRequest::Post(server.Url("/echo"), "{}");
    // Sent as it stands, the line break would end the token header and start a second one.
    req->SetRequestHeader("token", "abc\r\nX-Forged: 1");
    bool called = false;
    req->SetCompletion([&](WebRequest&) { called = true; });
    req->SendWebRequest(&system);
    // The header is refused while sending, so the request is done before any Poll; only the
    // callback is put off.
    EXPECT_TRUE(req->isDone());
    EXPECT_EQ(req->result(), WebRequestResult::ConnectionError);
    EXPECT_NE(req->error().find("token"), std::string::npos);
    EXPECT_FALSE(called);
    system.Poll();
    EXPECT_TRUE(called);
    // Nothing reached the server, not even the request without the bad header.
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(WebRequestTest, SendingUsesTheCurrentSystemAndHappensOnce) {
    Engine::Runtime rt;  // the current system is the current runtime's
    WebRequestSystem::SetCurrent(&system);
    auto req = WebRequest::Post(server.Url("/echo"), "one");
    req->SendWebRequest();
    // The second call must be ignored; the extra polls below give a duplicate time to show up in
    // the count.
    req->SendWebRequest();
    ASSERT_TRUE(PollUntil(system, [&] { return req->isDone(); }));
    EXPECT_EQ(req->result(), WebRequestResult::Success);
    for (int i = 0; i < 5; ++i) system.Poll();
    EXPECT_EQ(server.RequestCount(), 1u);
    // The local runtime is still alive here, so the current system is reset while its owner
    // exists.
    WebRequestSystem::SetCurrent(nullptr);
}

TEST(WebRequestWithoutSystem, FailsAtOnce) {
    WebRequestSystem::SetCurrent(nullptr);
    WebRequest req("POST", "http://127.0.0.1:1/");
    req.SendWebRequest();
    EXPECT_TRUE(req.isDone());
    EXPECT_EQ(req.result(), WebRequestResult::ConnectionError);
    EXPECT_FALSE(req.error().empty());
}

// The inner scope destroys the system while the request is held open, and the request is declared
// outside so that it lives on.
TEST(WebRequestSystemLifetime, ShutdownAbortsRequestsThatOutliveIt) {
    LoopbackServer server;
    Engine::Runtime rt;
    auto req = WebRequest::Get(server.Url("/slow"));
    {
        WebRequestSystem system;
        WebRequestSystem::SetCurrent(&system);
        req->SendWebRequest();
        ASSERT_TRUE(PollUntil(system, [&] { return server.RequestCount() == 1; }));
    }
    // The destructor also clears the current system, so later sends do not reach a dead one.
    EXPECT_EQ(WebRequestSystem::Current(), nullptr);
    EXPECT_TRUE(req->isDone());
    EXPECT_EQ(req->result(), WebRequestResult::Aborted);
    // Aborting and destroying the request after the system has gone must not reach back into it.
    req->Abort();
    req.reset();
}

TEST(WebRequestSystemCallbacks, AThrowingCallbackLeavesTheOthersForTheNextPoll) {
    WebRequestSystem system;
    int second = 0;
    WebRequest a("GET", "http://127.0.0.1:1/"), b("GET", "http://127.0.0.1:1/");
    // A line break in the name makes both requests fail while sending, so both callbacks are
    // waiting when the first Poll starts and no network timing is involved.
    a.SetRequestHeader("bad\nname", "x");
    b.SetRequestHeader("bad\nname", "x");
    a.SetCompletion([](WebRequest&) { throw std::runtime_error("game code failed"); });
    b.SetCompletion([&](WebRequest&) { ++second; });
    a.SendWebRequest(&system);
    b.SendWebRequest(&system);
    // The exception leaves Poll through the caller, and b's callback, queued after a's, has not
    // run yet.
    EXPECT_THROW(system.Poll(), std::runtime_error);
    EXPECT_EQ(second, 0);
    // Were a's callback still queued, it would throw again here; only b's is left to run.
    system.Poll();
    EXPECT_EQ(second, 1);
}

}  // namespace
