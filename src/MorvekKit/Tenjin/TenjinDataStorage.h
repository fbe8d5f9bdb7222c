#pragma once
// What the second attribution service reported in this run.
#include <string>

namespace MorvekKit {

class TenjinDataStorage {
public:
    TenjinDataStorage() = delete;
    static inline std::string AnalyticsInstallationId;
    static void Reset() { AnalyticsInstallationId.clear(); }
};

}  // namespace MorvekKit
