#pragma once
// The static holder of the kit's REST client, written once by the start-up.
#include <memory>

#include "MorvekKit/RestAPI/MorvekRestAPI.h"

namespace MorvekKit::RestAPI {

class MorvekKitRestAPI {
public:
    MorvekKitRestAPI() = delete;
    // Warns when unset, and returns it anyway.
    static std::shared_ptr<MorvekRestAPI> Instance();
    // Warns when already set, and replaces it.
    static void SetInstance(std::shared_ptr<MorvekRestAPI> api);
    // Without a warning (tests, a new run).
    static void Reset() { instance_.reset(); }

private:
    static inline std::shared_ptr<MorvekRestAPI> instance_;
};

}  // namespace MorvekKit::RestAPI
