/*
 * Runs the backend executable as a child process and talks to it over HTTP on the local machine.
 * Get launches it on first use and hands out the same object afterwards. Start reads the port from
 * the child's output, and the request methods each build a client for that port, so they work only
 * on an object obtained from Get. Stop ends the child and empties the holder, after which Get
 * would launch a new one.
 */
#include "StandinProcess.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <thread>

#include <httplib.h>

extern char** environ;

namespace KitTesting {

namespace {
std::unique_ptr<StandinProcess> g_process;
}

StandinProcess& StandinProcess::Get() {
    if (!g_process) {
        g_process.reset(new StandinProcess());
        if (!g_process->Start()) {
            // Emptied before throwing, so the next Get tries again instead of returning a
            // half-started object.
            g_process.reset();
            throw std::runtime_error("the stand-in backend did not start");
        }
    }
    return *g_process;
}

void StandinProcess::Stop() {
    if (!g_process) return;
    if (g_process->pid_ > 0) {
        kill(g_process->pid_, SIGTERM);
        int status = 0;
        // Waits for the child to exit, so no zombie remains and its log is no longer in use when
        // removed.
        waitpid(g_process->pid_, &status, 0);
    }
    std::remove(g_process->logPath_.c_str());
    g_process.reset();
}

bool StandinProcess::Start() {
    logPath_ = "/tmp/standin-" + std::to_string(getpid()) + ".log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, logPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::string exe = STANDIN_BACKEND;
    // Port 0 lets the system pick a free one, so parallel runs do not collide.
    const char* argv[] = {exe.c_str(), "--port", "0", "--receipt-key", kReceiptKey, nullptr};
    int rc = posix_spawn(&pid_, exe.c_str(), &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        std::ifstream in(logPath_);
        std::string line;
        if (std::getline(in, line)) {
            // The port follows the last colon, so earlier colons in the line do no harm:
            // "...:4000" gives 4000.
            auto colon = line.rfind(':');
            if (colon != std::string::npos && line.find("listening") != std::string::npos) {
                port_ = std::stoi(line.substr(colon + 1));
                return true;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

namespace {
httplib::Client Client(int port) {
    httplib::Client c("127.0.0.1", port);
    c.set_connection_timeout(5);
    c.set_read_timeout(5);
    return c;
}
}  // namespace

void StandinProcess::Reset() {
    auto c = Client(port_);
    auto r = c.Post("/_admin/reset", "", "application/json");
    if (!r || r->status != 200) throw std::runtime_error("stand-in reset failed");
}

void StandinProcess::Fault(const nlohmann::json& fault) {
    auto c = Client(port_);
    auto r = c.Post("/_admin/faults", fault.dump(), "application/json");
    if (!r || r->status != 200) throw std::runtime_error("stand-in refused the fault " + fault.dump());
}

nlohmann::json StandinProcess::Record() {
    auto c = Client(port_);
    auto r = c.Get("/_admin/record");
    if (!r || r->status != 200) throw std::runtime_error("stand-in record failed");
    return nlohmann::json::parse(r->body);
}

std::string StandinProcess::Post(const std::string& path, const std::string& body, const std::string& token) {
    auto c = Client(port_);
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("token", token);
    auto r = c.Post(path.c_str(), headers, body, "application/json");
    // Only a missing answer throws; error statuses return their body, which tests of refusals
    // need.
    if (!r) throw std::runtime_error("stand-in did not answer " + path);
    return r->body;
}

}  // namespace KitTesting
