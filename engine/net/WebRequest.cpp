/*
 * Turns a request's settings into a libcurl easy handle, and the handle's outcome into result,
 * status and error text. SendWebRequest builds the handle and gives it to the system, whose Poll
 * drives it and calls Finish when it ends. Failures on a known system go through QueueCompletion,
 * so their callbacks also run from Poll. A request is done once result_ leaves InProgress. libcurl
 * and the system hold plain pointers into it, so it must stay at one address.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include "engine/net/WebRequestSystem.h"

namespace Engine {

struct WebRequest::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    std::string statusLine;  // of the last answer, e.g. "HTTP/1.1 404 Not Found"

    // libcurl does not copy the header list, so the handle using it goes first. The handle must
    // have left the multi handle before this runs.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

namespace {

// The data has no terminating NUL. Returning any other count would make libcurl end the transfer
// with a write error.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

// Called once per header line. An interim answer has a status line of its own, so each overwrites
// the previous one and the final answer's stays.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    std::string line(data, size * count);
    if (line.rfind("HTTP/", 0) == 0) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) line.pop_back();
        *static_cast<std::string*>(user) = line;
    }
    return size * count;
}

// An empty value passes; an empty name does not.
bool ValidHeaderPart(const std::string& s, bool isName) {
    for (char c : s) {
        if (c == '\r' || c == '\n' || c == '\0') return false;
        if (isName && (c == ':' || c == ' ' || c == '\t')) return false;
    }
    return !isName || !s.empty();
}

std::string ConnectionErrorText(CURLcode code, const char* detail) {
    std::string text;
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT: text = "Request timeout"; break;
        case CURLE_COULDNT_CONNECT: text = "Cannot connect to destination host"; break;
        case CURLE_COULDNT_RESOLVE_HOST: text = "Cannot resolve destination host"; break;
        default: text = curl_easy_strerror(code); break;
    }
    if (detail && *detail) text += std::string(" (") + detail + ")";
    return text;
}

}  // namespace

WebRequest::WebRequest(std::string method, std::string url) : method_(std::move(method)), url_(std::move(url)) {}

// Abort returns early on a finished request, which is still registered; the second step
// unregisters it so the system keeps no dangling pointer.
WebRequest::~WebRequest() {
    Abort();
    if (system_) system_->Remove(*this);
}

void* WebRequest::Easy() const { return transfer_ ? transfer_->easy : nullptr; }

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
    auto request = std::make_unique<WebRequest>("POST", std::move(url));
    request->SetBody(std::move(body));
    if (!contentType.empty()) request->SetRequestHeader("Content-Type", std::move(contentType));
    return request;
}

std::unique_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::make_unique<WebRequest>("GET", std::move(url));
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    if (sent_) return;
    if (!ValidHeaderPart(name, true) || !ValidHeaderPart(value, false)) {
        if (invalidHeader_.empty()) invalidHeader_ = name;
        return;
    }
    for (auto& h : headers_) {
        // Header names match without regard to case: setting "content-type" after "Content-Type"
        // replaces the value and keeps the first spelling.
        if (curl_strequal(h.first.c_str(), name.c_str())) {
            h.second = std::move(value);
            return;
        }
    }
    headers_.emplace_back(std::move(name), std::move(value));
}

void WebRequest::Fail(WebRequestResult result, std::string error) {
    result_ = result;
    error_ = std::move(error);
}

void WebRequest::SendWebRequest(WebRequestSystem* system) {
    // A request aborted before sending is already done, so it never goes out.
    if (sent_ || isDone()) return;
    sent_ = true;
    if (!system) system = WebRequestSystem::Current();
    // With no system there is no Poll to run the callback, so only the result reports this
    // failure.
    if (!system) return Fail(WebRequestResult::ConnectionError, "No web request system to send on");
    system_ = system;
    if (!invalidHeader_.empty()) {
        Fail(WebRequestResult::ConnectionError, "Invalid request header '" + invalidHeader_ + "'");
        return system->QueueCompletion(*this);
    }

    transfer_ = std::make_unique<Transfer>();
    CURL* e = curl_easy_init();
    if (!e) {
        Fail(WebRequestResult::ConnectionError, "Could not create a transfer");
        transfer_.reset();
        return system->QueueCompletion(*this);
    }
    Transfer& t = *transfer_;
    t.easy = e;
    curl_easy_setopt(e, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &text_);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t.statusLine);
    if (timeout > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT, static_cast<long>(timeout));
    if (connectOnly_) {
        curl_easy_setopt(e, CURLOPT_CONNECT_ONLY, 1L);
    } else if (method_ == "POST") {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // libcurl keeps this pointer without copying, so body_ must not change until the transfer
        // ends. The explicit size lets the body contain NUL bytes.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, body_.data());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
    } else if (method_ != "GET") {
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, method_.c_str());
        if (!body_.empty()) {
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, body_.data());
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
        }
    }
    // No "Expect: 100-continue" round trip before larger bodies.
    t.headers = curl_slist_append(t.headers, "Expect:");
    for (auto& [name, value] : headers_) {
        // libcurl reads "Name:" as an order to drop that header; "Name;" sends it with an empty
        // value.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        t.headers = curl_slist_append(t.headers, line.c_str());
    }
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);

    std::string error;
    if (!system->Start(*this, e, &error)) {
        // Start did not count this handle. Dropping it here keeps a later Remove from lowering the
        // active count for it.
        transfer_.reset();
        Fail(WebRequestResult::ConnectionError, error);
        system->QueueCompletion(*this);
    }
}

// Poll has already taken the handle out of the multi handle, so it can be destroyed once its
// figures are read.
void WebRequest::Finish(int code) {
    CURLcode rc = static_cast<CURLcode>(code);
    Transfer& t = *transfer_;
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    responseCode_ = status;
    curl_off_t connectMicros = 0;
    if (curl_easy_getinfo(t.easy, CURLINFO_CONNECT_TIME_T, &connectMicros) == CURLE_OK)
        connectSeconds_ = static_cast<double>(connectMicros) / 1e6;
    if (rc != CURLE_OK) {
        Fail(WebRequestResult::ConnectionError, ConnectionErrorText(rc, t.errorBuffer));
    } else if (status >= 400) {
        Fail(WebRequestResult::ProtocolError,
             t.statusLine.empty() ? "HTTP error " + std::to_string(status) : t.statusLine);
    } else {
        result_ = WebRequestResult::Success;
        error_.clear();
    }
    transfer_.reset();
}

void WebRequest::Abort() {
    if (isDone()) return;
    // Must come before the reset: Remove needs the handle to detach it and lower the active count.
    // It also unregisters the request, so Poll finds no callback to run.
    if (system_) system_->Remove(*this);
    transfer_.reset();
    Fail(WebRequestResult::Aborted, "Request aborted");
}

void WebRequest::Detach(const std::string& reason) {
    transfer_.reset();
    // Keeps the destructor from calling into a system that is gone. A result already reached is
    // left as it is.
    system_ = nullptr;
    if (!isDone()) Fail(WebRequestResult::Aborted, reason);
}

}  // namespace Engine
