#pragma once
// Owns the runtime's outside services (the in-process stand-ins) and delivers their callbacks
// once a frame.
#include <memory>

#include "engine/core/EngineModule.h"
#include "engine/services/Services.h"

namespace Engine {

class ServicesModule final : public EngineModule {
public:
    ServicesModule();
    ~ServicesModule() override;
    const char* ModuleName() const override { return "services"; }
    void OnPoll() override { services_->Poll(); }
    Services& services() { return *services_; }

private:
    std::unique_ptr<Services> services_;
};

}  // namespace Engine
