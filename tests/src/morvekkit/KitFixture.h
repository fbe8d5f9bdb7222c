#pragma once
// A headless engine at 30 frames a second with the kit's statics reset, against the suite's
// stand-in backend (reset per test).
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "StandinProcess.h"
#include "engine/core/Debug.h"
#include "engine/net/BackendUrl.h"
#include "engine/testing/EngineHarness.h"

namespace KitTesting {

void ResetKitStatics();

class KitFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { StandinProcess::Get(); }
    static void TearDownTestSuite() { StandinProcess::Stop(); }

    void SetUp() override;
    void TearDown() override;

    StandinProcess& server() { return StandinProcess::Get(); }
    Engine::Testing::EngineHarness& h() { return *harness_; }

    // Steps frames until pred holds; false when maxFrames passed first.
    bool StepUntil(const std::function<bool()>& pred, int maxFrames = 600);
    // Log lines containing text.
    int CountLog(const std::string& text, Engine::LogType type) const;
    int CountLog(const std::string& text) const;
    // Records of a route at the stand-in.
    int CountRoute(const std::string& route);
    // A user made at the stand-in for this device; returns its token.
    std::string NewUserToken(const std::string& deviceId);

    std::unique_ptr<Engine::Testing::EngineHarness> harness_;
    Engine::BackendUrl backendUrl_;
};

}  // namespace KitTesting
