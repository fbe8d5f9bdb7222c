#pragma once
// Owns the runtime's web-request system and polls it once a frame.
#include <memory>

#include "engine/core/EngineModule.h"
#include "engine/net/WebRequestSystem.h"

namespace Engine {

class NetModule final : public EngineModule {
public:
    NetModule();
    ~NetModule() override;
    const char* ModuleName() const override { return "net"; }
    void OnPoll() override;
    WebRequestSystem& system() { return *system_; }

private:
    std::unique_ptr<WebRequestSystem> system_;
};

}  // namespace Engine
