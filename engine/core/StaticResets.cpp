/*
 * Keeps a process-wide list of named reset callbacks and runs those that are set.
 */
#include "engine/core/StaticResets.h"

#include <utility>
#include <vector>

namespace Engine {

namespace {
struct Entry {
    std::string name;
    std::function<void()> reset;
};
// The function-local static is built on first use, so registrations from other files' static
// initialisers work in any order.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;  // filled while libraries load, before main
    return entries;
}
}  // namespace

int StaticResets::Add(std::string name, std::function<void()> reset) {
    Entries().push_back({std::move(name), std::move(reset)});
    return static_cast<int>(Entries().size());
}

void StaticResets::ResetAll() {
    for (auto& e : Entries())
        if (e.reset) e.reset();
}

size_t StaticResets::Count() { return Entries().size(); }

}  // namespace Engine
