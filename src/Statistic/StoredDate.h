#pragma once
// Local dates and times kept as text in the store: written in the invariant round-trip form
// ("2026-03-05T18:04:09.0000000"), read in that form and then in the device culture's short date
// and long time, so a change of culture loses nothing. Values are local ticks (100 ns since
// 0001-01-01).
#include <cstdint>
#include <optional>
#include <string>

namespace GameCore::Analytics {

class StoredDate {
public:
    StoredDate() = delete;

    static constexpr int64_t kTicksPerSecond = 10000000LL;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerDay = 24 * 60 * kTicksPerMinute;

    // The engine wall clock's local time now (0 without a runtime).
    static int64_t NowLocalTicks();
    static std::string Write(int64_t localTicks);
    // The invariant form, then the culture's ("en-US": month/day/year with AM/PM; cultures of
    // year-first dates; others day/month/year).
    static std::optional<int64_t> Read(const std::string& text, const std::string& culture);
    // The engine wall clock's culture ("en-US" without a runtime).
    static std::string DeviceCulture();
    // The culture's own text of a moment (as a device would have written it).
    static std::string WriteDevice(int64_t localTicks, const std::string& culture);
    // Midnight of the moment's day.
    static int64_t DateOf(int64_t ticks) { return ticks - ticks % kTicksPerDay; }
};

}  // namespace GameCore::Analytics
