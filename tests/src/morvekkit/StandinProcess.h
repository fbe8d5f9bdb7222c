#pragma once
// One stand-in backend process per test suite (127.0.0.1, a free port), driven through its
// admin routes. Waits on the real clock are bounded.
#include <string>

#include <nlohmann/json.hpp>

namespace KitTesting {

class StandinProcess {
public:
    // Starts the process once; later calls return the running one.
    static StandinProcess& Get();
    static void Stop();

    int port() const { return port_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

    void Reset();
    // {"route", "kind", "count", "ms", "status"}
    void Fault(const nlohmann::json& fault);
    nlohmann::json Record();
    // A POST to a backend route from outside the game; returns the reply body.
    std::string Post(const std::string& path, const std::string& body, const std::string& token = "");

    static constexpr const char* kReceiptKey = "test-receipt-key";

private:
    StandinProcess() = default;
    bool Start();
    int pid_ = -1;
    int port_ = 0;
    std::string logPath_;
};

}  // namespace KitTesting
