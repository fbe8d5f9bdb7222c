#pragma once
// One HTTP request, progressed by WebRequestSystem::Poll once per frame (no threads of ours).
//   auto req = WebRequest::Post(url, body);
//   req->SetRequestHeader("Content-Type", "application/json");
//   req->SendWebRequest();
//   ... each frame: if (req->isDone()) { req->result(), req->responseCode(), req->text() }
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class WebRequestSystem;

enum class WebRequestResult {
    InProgress,       // not sent yet, or under way
    Success,
    ConnectionError,  // no usable answer: refused, unresolved, timed out, broken off
    ProtocolError,    // the server answered with a status of 400 or more; code and text stay readable
    Aborted,
};

class WebRequest {
public:
    WebRequest(std::string method, std::string url);
    // Aborts the request if it is still under way.
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // A POST with a raw UTF-8 body. contentType is sent as the Content-Type header when not empty.
    static std::unique_ptr<WebRequest> Post(std::string url, std::string body, std::string contentType = "");
    static std::unique_ptr<WebRequest> Get(std::string url);

    // Before sending. A header whose name or value holds a line break or NUL (or a name with ':' or
    // blanks) makes the request fail when sent, rather than forging further headers.
    void SetRequestHeader(std::string name, std::string value);
    void SetBody(std::string utf8Body) { body_ = std::move(utf8Body); }
    // Called inside WebRequestSystem::Poll when the request finishes by itself (not after Abort).
    // The request may be destroyed from inside the callback.
    void SetCompletion(std::function<void(WebRequest&)> done) { completion_ = std::move(done); }

    // Seconds for the whole transfer; 0 = no limit.
    int timeout = 0;

    // Starts the request on the given system, or on WebRequestSystem::Current(). A request is sent
    // once; later calls do nothing. Without a system it fails at once with a ConnectionError.
    void SendWebRequest(WebRequestSystem* system = nullptr);
    void Abort();
    // Ends the transfer (aborting it when unfinished); the results stay readable.
    void Dispose() { Abort(); }

    const std::string& method() const { return method_; }
    const std::string& url() const { return url_; }
    bool isSent() const { return sent_; }
    bool isDone() const { return result_ != WebRequestResult::InProgress; }
    // HTTP status of the answer; 0 without one.
    long responseCode() const { return responseCode_; }
    // The body received (so far).
    const std::string& text() const { return text_; }
    // Empty on success; otherwise what went wrong, e.g. "HTTP/1.1 404 Not Found".
    const std::string& error() const { return error_; }
    WebRequestResult result() const { return result_; }

private:
    friend class WebRequestSystem;
    friend class NetworkStatus;

    struct Transfer;
    void* Easy() const;  // the transfer handle while under way
    void Finish(int curlCode);
    void Fail(WebRequestResult result, std::string error);
    void Detach(const std::string& reason);

    std::string method_;
    std::string url_;
    std::string body_;
    std::vector<std::pair<std::string, std::string>> headers_;
    std::string invalidHeader_;
    std::function<void(WebRequest&)> completion_;

    bool sent_ = false;
    bool connectOnly_ = false;  // reachability checks: connect, then stop
    WebRequestResult result_ = WebRequestResult::InProgress;
    long responseCode_ = 0;
    std::string text_;
    std::string error_;
    double connectSeconds_ = 0.0;

    WebRequestSystem* system_ = nullptr;
    uint64_t id_ = 0;
    std::unique_ptr<Transfer> transfer_;
};

}  // namespace Engine
