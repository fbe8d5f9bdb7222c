#pragma once
// Faults the stand-in plays on a route: for the next n requests, or always.
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Standin {

enum class FaultKind { Http404, Http500, Delay, EmptyBody, NonJson, ErrorMember, Status401, Status402, Status, Drop };

struct Fault {
    std::string route;
    FaultKind kind = FaultKind::Http500;
    int remaining = -1;  // -1: always
    int delayMs = 0;
    int status = 0;  // Status: the code.status answered
};

class FaultTable {
public:
    // Parses "http404", "http500", "delay", "empty", "nonjson", "error", "status401", "status402", "status" (any
    // code.status), "drop".
    static std::optional<FaultKind> ParseKind(const std::string& name);

    void Add(Fault fault);
    // The first fault of the route that still applies; its count is used up.
    std::optional<Fault> Take(const std::string& route);
    void Clear();

private:
    std::mutex mutex_;
    std::vector<Fault> faults_;
};

}  // namespace Standin
