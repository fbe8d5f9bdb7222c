/*
 * Supplies the system clocks and converts between ticks and calendar parts. Conversions go through
 * milliseconds and whole days since 1970-01-01, with a pair of helpers mapping days to dates and
 * back. Culture and region come from the locale environment variables, the region being cut out of
 * the culture.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace Engine {

namespace {
int64_t SteadyMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
// Days from civil date (proleptic Gregorian), days since 1970-01-01.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count to the year before, so that a leap day falls at the end of the
    // counted year. For 1970-01-01 this gives y 1969, era 4, yoe 369, doy 306 and doe 135080; 4 *
    // 146097 + 135080 - 719468 = 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
// The inverse of DaysFromCivil: 719468 moves day 0 to 0000-03-01, and 146097 is the number of days
// in 400 years.
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}
}  // namespace

DateTimeParts WallTime::FromTicks(int64_t ticks) {
    int64_t ms = (ticks - kEpochTicks) / kTicksPerMs;
    // Rounds down for times before 1970, so the remainder is never negative: ms = -1 gives day -1
    // and 86399999 ms, which is 23:59:59.999 of 1969-12-31.
    int64_t days = ms >= 0 ? ms / 86400000 : -((-ms + 86399999) / 86400000);
    int64_t rem = ms - days * 86400000;
    DateTimeParts p;
    CivilFromDays(days, p.year, p.month, p.day);
    p.hour = static_cast<int>(rem / 3600000);
    p.minute = static_cast<int>(rem / 60000 % 60);
    p.second = static_cast<int>(rem / 1000 % 60);
    p.millisecond = static_cast<int>(rem % 1000);
    return p;
}

// The fields are not range checked. Time fields simply add up, so hour 24 gives midnight of the
// next day.
int64_t WallTime::ToTicks(const DateTimeParts& p) {
    int64_t days = DaysFromCivil(p.year, static_cast<unsigned>(p.month), static_cast<unsigned>(p.day));
    int64_t ms = days * 86400000 + p.hour * 3600000LL + p.minute * 60000LL + p.second * 1000LL + p.millisecond;
    return kEpochTicks + ms * kTicksPerMs;
}

SystemRealClock::SystemRealClock() : start_(SteadyMicros()) {}
double SystemRealClock::Seconds() const { return (SteadyMicros() - start_) / 1e6; }

int64_t SystemWallClock::UtcMilliseconds() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int SystemWallClock::LocalOffsetMinutes() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC, so 7200 becomes 120. It includes daylight saving when
    // that is in effect now.
    return static_cast<int>(local.tm_gmtoff / 60);
}

namespace {
std::string LocaleName() {
    // The first variable that is set and not empty wins.
    for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* s = std::getenv(v); s && *s) return s;
    return "en_US";
}
}  // namespace

std::string SystemWallClock::Culture() const {
    std::string l = LocaleName();
    // The encoding is cut off before the test for "C", so "C.UTF-8" also gives "en-US".
    // "de_DE.UTF-8" becomes "de-DE".
    l = l.substr(0, l.find('.'));
    if (l == "C" || l == "POSIX") return "en-US";
    for (auto& c : l)
        if (c == '_') c = '-';
    return l;
}

std::string SystemWallClock::RegionCode() const {
    std::string c = Culture();
    auto dash = c.find('-');
    // A culture without a dash, such as "de", has no region and falls back to "US".
    return dash == std::string::npos ? std::string("US") : c.substr(dash + 1);
}

}  // namespace Engine
