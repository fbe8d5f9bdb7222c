#pragma once
// Builds the device and attribution record, fresh at every call (platform queries and one file
// read per processor included; nothing is cached).
#include <string>

#include "MorvekKit/RestAPI/Data/StatsRequestData.h"

namespace MorvekKit {

class CookStatsDataHelper {
public:
    CookStatsDataHelper() = delete;
    static RestAPI::StatsRequestData CookStatsData(const std::string& referrerString);
    // "yyyy-MM-dd HH:mm:ss" of the local time.
    static std::string LocalTimeText();
    // The highest "cpuinfo_max_freq" over the processors; unreadable files count 0.
    static std::string MaxCpuFrequency(int processorCount);
};

}  // namespace MorvekKit
