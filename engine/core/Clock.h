#pragma once
// Clocks behind interfaces so tests can drive them: the real clock (seconds since start)
// and the wall clock (UTC, local offset, culture, region).
#include <cstdint>
#include <string>

namespace Engine {

class IRealClock {
public:
    virtual ~IRealClock() = default;
    virtual double Seconds() const = 0;   // monotonic, since some start
};

struct DateTimeParts {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
};

class IWallClock {
public:
    virtual ~IWallClock() = default;
    // Milliseconds since 1970-01-01 UTC.
    virtual int64_t UtcMilliseconds() const = 0;
    // Local time = UTC + this offset.
    virtual int LocalOffsetMinutes() const = 0;
    virtual std::string Culture() const = 0;     // e.g. "en-US"
    virtual std::string RegionCode() const = 0;  // e.g. "US"
};

// Helpers over a wall clock.
struct WallTime {
    static constexpr int64_t kTicksPerMs = 10000;
    static constexpr int64_t kEpochTicks = 621355968000000000LL;  // 1970-01-01 in ticks since 0001-01-01
    static int64_t UtcTicks(const IWallClock& c) { return kEpochTicks + c.UtcMilliseconds() * kTicksPerMs; }
    static int64_t LocalTicks(const IWallClock& c) {
        return UtcTicks(c) + static_cast<int64_t>(c.LocalOffsetMinutes()) * 60 * 1000 * kTicksPerMs;
    }
    static DateTimeParts FromTicks(int64_t ticks);
    static int64_t ToTicks(const DateTimeParts& p);
};

class SystemRealClock final : public IRealClock {
public:
    SystemRealClock();
    double Seconds() const override;

private:
    int64_t start_;
};

class SystemWallClock final : public IWallClock {
public:
    int64_t UtcMilliseconds() const override;
    int LocalOffsetMinutes() const override;
    std::string Culture() const override;
    std::string RegionCode() const override;
};

// Settable clocks for tests and the headless harness.
class ManualRealClock final : public IRealClock {
public:
    double Seconds() const override { return t_; }
    void Advance(double s) { t_ += s; }
    void Set(double s) { t_ = s; }

private:
    double t_ = 0;
};

class ManualWallClock final : public IWallClock {
public:
    int64_t UtcMilliseconds() const override { return utcMs_; }
    int LocalOffsetMinutes() const override { return offset_; }
    std::string Culture() const override { return culture_; }
    std::string RegionCode() const override { return region_; }
    void SetUtcMilliseconds(int64_t ms) { utcMs_ = ms; }
    void SetUtc(const DateTimeParts& p) { utcMs_ = (WallTime::ToTicks(p) - WallTime::kEpochTicks) / WallTime::kTicksPerMs; }
    void AdvanceMilliseconds(int64_t ms) { utcMs_ += ms; }
    void SetLocalOffsetMinutes(int m) { offset_ = m; }
    void SetCulture(std::string c) { culture_ = std::move(c); }
    void SetRegion(std::string r) { region_ = std::move(r); }

private:
    int64_t utcMs_ = 1767225600000LL;  // 2026-01-01T00:00:00Z
    int offset_ = 0;
    std::string culture_ = "en-US";
    std::string region_ = "US";
};

}  // namespace Engine
