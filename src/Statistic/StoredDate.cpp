/*
 * Converts between local ticks and two kinds of text: a fixed invariant layout and the layout of a
 * culture. Read tries the strict invariant parser first and then the lenient one, which collects
 * the numbers in the text and assigns them by the culture's date order. OrderOf serves both that
 * parser and WriteDevice, so text written for a culture reads back under the same culture, to the
 * whole second. Both parsers pass their parts through Valid before converting to ticks and return
 * nothing when the text does not fit.
 */
#include "Statistic/StoredDate.h"

#include <cctype>
#include <cstdio>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"

namespace GameCore::Analytics {

namespace {

enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

DateOrder OrderOf(const std::string& culture) {
    // For "ja-JP" this gives "ja"; without a hyphen, find returns npos and the whole string is
    // taken.
    std::string lang = culture.substr(0, culture.find('-'));
    // These two are matched by their full names because other English cultures, such as en-GB, put
    // the day first.
    if (culture == "en-US" || culture == "en-PH") return DateOrder::MonthDayYear;
    if (lang == "ja" || lang == "zh" || lang == "ko" || lang == "hu" || lang == "lt" || lang == "sv" || lang == "mn")
        return DateOrder::YearMonthDay;
    return DateOrder::DayMonthYear;
}

bool Valid(const Engine::DateTimeParts& p) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is checked before it is used as an index into kDays below.
    if (p.year < 1 || p.year > 9999 || p.month < 1 || p.month > 12 || p.day < 1) return false;
    // 2000 and 2024 are leap years, 1900 is not.
    bool leap = (p.year % 4 == 0 && p.year % 100 != 0) || p.year % 400 == 0;
    int days = kDays[p.month - 1] + (p.month == 2 && leap ? 1 : 0);
    return p.day <= days && p.hour >= 0 && p.hour < 24 && p.minute >= 0 && p.minute < 60 && p.second >= 0 &&
           p.second < 60;
}

// "yyyy-MM-ddTHH:mm:ss[.fffffff]", optionally with a trailing zone that is ignored (local time).
std::optional<int64_t> ReadInvariant(const std::string& s) {
    Engine::DateTimeParts p;
    int used = 0;
    // %n is not counted among the six results; it records how many characters were read. Demanding
    // 19 refuses unpadded text such as "2026-3-5T8:04:09", since the widths in the format are only
    // upper limits.
    if (std::sscanf(s.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &p.year, &p.month, &p.day, &p.hour, &p.minute, &p.second,
                    &used) != 6 ||
        used != 19)
        return std::nullopt;
    if (!Valid(p)) return std::nullopt;
    int64_t fraction = 0;
    size_t i = 19;
    if (i < s.size() && s[i] == '.') {
        ++i;
        int digits = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            // The fraction is scaled to 100 ns ticks: ".5" reads as 5 and is padded to 5000000,
            // half a second. Digits past the seventh are consumed but dropped, and a dot without
            // digits is refused.
            if (digits < 7) fraction = fraction * 10 + (s[i] - '0'), ++digits;
            ++i;
        }
        if (digits == 0) return std::nullopt;
        for (; digits < 7; ++digits) fraction *= 10;
    }
    std::string rest = s.substr(i);
    // Accepted endings are nothing, "Z", or six characters shaped like "+02:00".
    if (!rest.empty() && rest != "Z" && !((rest[0] == '+' || rest[0] == '-') && rest.size() == 6 && rest[3] == ':'))
        return std::nullopt;
    return Engine::WallTime::ToTicks(p) + fraction;
}

// Numbers of the date and the time, separated by anything else; an AM/PM mark anywhere.
std::optional<int64_t> ReadDevice(const std::string& s, const std::string& culture) {
    std::vector<int> numbers;
    bool pm = false, am = false;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (std::isdigit(c)) {
            long v = 0;
            size_t start = i;
            // At most five digits go into one number, which keeps the value within an int; a
            // longer run continues as the next number.
            while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && i - start < 5)
                v = v * 10 + (s[i++] - '0');
            numbers.push_back(static_cast<int>(v));
            continue;
        }
        if (std::isalpha(c)) {
            std::string word;
            while (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i])))
                word += static_cast<char>(std::toupper(s[i++]));
            // Any other word refuses the text. That includes the "T" of an invariant text that
            // failed the strict parser, so it is not read again in the culture's order.
            if (word == "PM")
                pm = true;
            else if (word == "AM")
                am = true;
            else
                return std::nullopt;
            continue;
        }
        ++i;
    }
    // Three numbers for the date, then hour and minute; the seconds may be absent and count as 0.
    if (numbers.size() < 5 || numbers.size() > 6) return std::nullopt;
    Engine::DateTimeParts p;
    switch (OrderOf(culture)) {
        case DateOrder::MonthDayYear:
            p.month = numbers[0], p.day = numbers[1], p.year = numbers[2];
            break;
        case DateOrder::DayMonthYear:
            p.day = numbers[0], p.month = numbers[1], p.year = numbers[2];
            break;
        case DateOrder::YearMonthDay:
            p.year = numbers[0], p.month = numbers[1], p.day = numbers[2];
            break;
    }
    p.hour = numbers[3];
    p.minute = numbers[4];
    p.second = numbers.size() > 5 ? numbers[5] : 0;
    // With a mark the hour must be 1 to 12: 12 AM becomes 0, 12 PM stays 12 and 6 PM becomes 18.
    if (am || pm) {
        if (p.hour < 1 || p.hour > 12) return std::nullopt;
        p.hour = p.hour % 12 + (pm ? 12 : 0);
    }
    if (!Valid(p)) return std::nullopt;
    return Engine::WallTime::ToTicks(p);
}

}  // namespace

int64_t StoredDate::NowLocalTicks() {
    auto* rt = Engine::Runtime::Current();
    return rt ? Engine::WallTime::LocalTicks(rt->wallClock()) : 0;
}

std::string StoredDate::DeviceCulture() {
    auto* rt = Engine::Runtime::Current();
    return rt ? rt->wallClock().Culture() : std::string("en-US");
}

std::string StoredDate::Write(int64_t localTicks) {
    Engine::DateTimeParts p = Engine::WallTime::FromTicks(localTicks);
    char buf[40];
    // The remainder is padded to seven digits so that it reads back exactly: 5 ticks are written
    // as ".0000005".
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", p.year, p.month, p.day, p.hour, p.minute,
                  p.second, static_cast<long long>(localTicks % kTicksPerSecond));
    return buf;
}

std::optional<int64_t> StoredDate::Read(const std::string& text, const std::string& culture) {
    if (auto t = ReadInvariant(text)) return t;
    return ReadDevice(text, culture);
}

// Fractions of a second are not written, so reading the text back loses them.
std::string StoredDate::WriteDevice(int64_t localTicks, const std::string& culture) {
    Engine::DateTimeParts p = Engine::WallTime::FromTicks(localTicks);
    char buf[48];
    switch (OrderOf(culture)) {
        case DateOrder::MonthDayYear: {
            // Hour 0 is shown as 12 AM, 12 as 12 PM and 13 as 1 PM.
            int h = p.hour % 12 == 0 ? 12 : p.hour % 12;
            std::snprintf(buf, sizeof buf, "%d/%d/%04d %d:%02d:%02d %s", p.month, p.day, p.year, h, p.minute, p.second,
                          p.hour < 12 ? "AM" : "PM");
            break;
        }
        case DateOrder::DayMonthYear:
            std::snprintf(buf, sizeof buf, "%02d.%02d.%04d %02d:%02d:%02d", p.day, p.month, p.year, p.hour, p.minute,
                          p.second);
            break;
        case DateOrder::YearMonthDay:
            std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d:%02d", p.year, p.month, p.day, p.hour, p.minute,
                          p.second);
            break;
    }
    return buf;
}

}  // namespace GameCore::Analytics
