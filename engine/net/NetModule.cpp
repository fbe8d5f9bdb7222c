/*
 * Installs its own request system as the current one and, on destruction, uninstalls it only if
 * still current.
 */
#include "engine/net/NetModule.h"

namespace Engine {

NetModule::NetModule() : system_(std::make_unique<WebRequestSystem>()) { WebRequestSystem::SetCurrent(system_.get()); }

NetModule::~NetModule() {
    if (WebRequestSystem::Current() == system_.get()) WebRequestSystem::SetCurrent(nullptr);
}

void NetModule::OnPoll() { system_->Poll(); }

}  // namespace Engine
