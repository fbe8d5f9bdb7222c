// Linked into every test program: before each test the statics registered with the engine go
// back to their first state, so the tests of one program pass in one process in any order.
#include <gtest/gtest.h>

#include "engine/core/StaticResets.h"

namespace {

class StaticResetListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { Engine::StaticResets::ResetAll(); }
};

[[maybe_unused]] const bool kInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new StaticResetListener);
    return true;
}();

}  // namespace
