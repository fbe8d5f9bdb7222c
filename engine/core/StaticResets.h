#pragma once
// Statics that outlive a runtime (events, registries, singletons' handles, flags) go back to
// their first state through the resets registered here. Test harnesses call ResetAll before each
// test, so a test program runs all its tests in one process, in any order, as it runs them one
// by one.
#include <functional>
#include <string>

namespace Engine {

class StaticResets {
public:
    // Returns a value so a registration can initialise a namespace-scope constant.
    static int Add(std::string name, std::function<void()> reset);
    // Runs every registered reset in registration order.
    static void ResetAll();
    static size_t Count();
};

}  // namespace Engine
