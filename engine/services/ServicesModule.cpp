/*
 * Registers its services as the runtime's current set for as long as the module lives.
 */
#include "engine/services/ServicesModule.h"

namespace Engine {

ServicesModule::ServicesModule() : services_(std::make_unique<Services>()) { Services::SetCurrent(services_.get()); }

ServicesModule::~ServicesModule() {
    if (Services::Current() == services_.get()) Services::SetCurrent(nullptr);
}

}  // namespace Engine
