/*
 * Keeps faults in the order they were added, behind a mutex, and hands out copies by exact route.
 * A counted fault is spent one Take at a time, and when it is gone a later fault of the same route
 * gets its turn. A count that is not positive never runs down.
 */
#include "FaultTable.h"

namespace Standin {

std::optional<FaultKind> FaultTable::ParseKind(const std::string& n) {
    if (n == "http404") return FaultKind::Http404;
    if (n == "http500") return FaultKind::Http500;
    if (n == "delay") return FaultKind::Delay;
    if (n == "empty") return FaultKind::EmptyBody;
    if (n == "nonjson") return FaultKind::NonJson;
    if (n == "error") return FaultKind::ErrorMember;
    if (n == "status401") return FaultKind::Status401;
    if (n == "status402") return FaultKind::Status402;
    if (n == "status") return FaultKind::Status;
    if (n == "drop") return FaultKind::Drop;
    return std::nullopt;
}

void FaultTable::Add(Fault fault) {
    std::lock_guard lock(mutex_);
    faults_.push_back(std::move(fault));
}

std::optional<Fault> FaultTable::Take(const std::string& route) {
    std::lock_guard lock(mutex_);
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        if (it->route != route) continue;
        Fault f = *it;
        // With remaining at 2, the first Take leaves 1 and the second erases the entry; f is
        // copied beforehand because erasing destroys the element.
        if (it->remaining > 0 && --it->remaining == 0) faults_.erase(it);
        return f;
    }
    return std::nullopt;
}

void FaultTable::Clear() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

}  // namespace Standin
