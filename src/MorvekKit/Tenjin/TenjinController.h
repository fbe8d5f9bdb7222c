#pragma once
// Starts the second attribution service; connects again whenever the application resumes.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Engine {
class IInstallTracker;
}

namespace MorvekKit {

class TenjinController : public Engine::Behaviour {
public:
    // Completes at once. An empty key throws std::logic_error "Tenjin SDK KEY not provided!".
    Engine::Routine Init(int id, std::string sdkKey);
    Engine::IInstallTracker& TenjinInstance();
    void TenjinConnect();
    void OnApplicationPause(bool paused) override;

private:
    std::string sdkKey_;
    bool created_ = false;
};

}  // namespace MorvekKit
