/*
 * Serves canned answers to web requests and records each one, so that tests can check what was
 * sent and control when an answer comes. Handlers run on the server's own threads and share the
 * counters, the release flag and the last request with the test thread, all under one mutex. A
 * test holds requests open on the slow routes, waits for the request count to rise and then calls
 * Release. The constructor returns once the server runs or 5 s have passed.
 */
#pragma once
// A cpp-httplib server on 127.0.0.1 with a free port, on its own thread, for web request tests.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

class LoopbackServer {
public:
    struct Seen {
        std::string method, path, body;
        // Names are compared by case here, unlike in httplib's own header map, so look them up
        // exactly as they were sent.
        std::multimap<std::string, std::string> headers;
    };

    LoopbackServer() {
        server_.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.set_content(req.body, "text/plain");
        });
        server_.Get(R"(/status/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.status = std::stoi(req.matches[1]);
            res.set_content("status " + std::string(req.matches[1]), "text/plain");
        });
        // Answers only when released (or after 5 s), so requests can be caught under way.
        auto slow = [this](const httplib::Request& req, httplib::Response& res) {
            // Recorded before the wait, so a test can tell from RequestCount that the request has
            // arrived. Record gives the mutex back before the next line takes it; the mutex is not
            // recursive.
            Record(req);
            std::unique_lock lock(mutex_);
            // Waiting gives up the lock, so Release and other handlers can get in meanwhile.
            released_.wait_for(lock, std::chrono::seconds(5), [this] { return release_; });
            res.set_content("late", "text/plain");
        };
        server_.Get("/slow", slow);
        server_.Post("/slow", slow);
        // Answers "together" once `together` requests are being served at the same time.
        server_.Get("/together", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            std::unique_lock lock(mutex_);
            ++arrived_;
            // Wakes the earlier arrivals so that they check the count again: with three wanted,
            // the third one frees the first two.
            released_.notify_all();
            bool all = released_.wait_for(lock, std::chrono::seconds(5), [this] { return arrived_ >= together || release_; });
            // A release also ends the wait, so the count is checked again before answering
            // "together".
            res.set_content(all && arrived_ >= together ? "together" : "alone", "text/plain");
        });
        // Binding comes before the thread starts, so the port is known and fixed by the time a
        // test asks for a URL.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!server_.is_running() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~LoopbackServer() {
        // Handlers still waiting must be let go first, or stopping and joining could take up to
        // their 5 s.
        Release();
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    int port() const { return port_; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    void Release() {
        std::lock_guard lock(mutex_);
        // The flag stays set, so later slow requests are answered without a wait.
        release_ = true;
        released_.notify_all();
    }

    size_t RequestCount() {
        std::lock_guard lock(mutex_);
        return count_;
    }

    Seen Last() {
        std::lock_guard lock(mutex_);
        return last_;
    }

    int together = 3;

private:
    void Record(const httplib::Request& req) {
        std::lock_guard lock(mutex_);
        ++count_;
        last_ = {req.method, req.path, req.body, {req.headers.begin(), req.headers.end()}};
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = -1;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
    int arrived_ = 0;
    size_t count_ = 0;
    Seen last_;
};
