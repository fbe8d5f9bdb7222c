#include "KitFixture.h"

#include "GameCore/Statics/GameStatics.h"

namespace KitTesting {

// The kit's statics are game statics: one reset returns them all.
void ResetKitStatics() { GameCore::GameStatics::Reset(); }

void KitFixture::SetUp() {
    server().Reset();
    ResetKitStatics();
    Engine::Testing::HarnessOptions o;
    o.frameTime = 1.0f / 30.0f;
    harness_ = std::make_unique<Engine::Testing::EngineHarness>(o);
    backendUrl_.url = server().url();
    harness_->runtime().context().backendUrl = &backendUrl_;
    Engine::Debug::Clear();
}

void KitFixture::TearDown() {
    // The harness goes first, so its objects do not outlive the state they were using.
    harness_.reset();
    ResetKitStatics();
}

// pred is checked before each step and once more after the last, so a result of the final frame
// counts. The default 600 frames make 20 seconds.
bool KitFixture::StepUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        harness_->Step();
    }
    return pred();
}

int KitFixture::CountLog(const std::string& text, Engine::LogType type) const {
    int n = 0;
    for (const auto& e : Engine::Debug::Entries())
        if (e.type == type && e.message.find(text) != std::string::npos) ++n;
    return n;
}

int KitFixture::CountLog(const std::string& text) const {
    int n = 0;
    for (const auto& e : Engine::Debug::Entries())
        if (e.message.find(text) != std::string::npos) ++n;
    return n;
}

int KitFixture::CountRoute(const std::string& route) {
    int n = 0;
    for (const auto& r : server().Record())
        if (r["route"] == route) ++n;
    return n;
}

std::string KitFixture::NewUserToken(const std::string& deviceId) {
    auto reply = nlohmann::json::parse(server().Post("/auth/new_game", nlohmann::json{{"deviceId", deviceId}}.dump()));
    return reply["user"]["token"].get<std::string>();
}

}  // namespace KitTesting
