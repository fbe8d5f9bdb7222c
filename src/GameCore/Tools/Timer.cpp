/*
 * Works out the time left from a start, a length and the current clock instead of counting down,
 * so time runs on even when nobody polls. Update is needed only for the callbacks: onUpdate while
 * time remains, onFinish once none does. The text functions turn whole seconds into days, hours,
 * minutes and seconds.
 */
#include "GameCore/Tools/Timer.h"

#include <algorithm>

#include "GameCore/Tools/LexiLoc.h"
#include "engine/core/Time.h"

namespace GameCore {

// isUnscaled_ must be set before Set runs, because Set reads the clock it selects.
Timer::Timer(float seconds, bool unscaled) : isUnscaled_(unscaled) { Set(seconds); }

float Timer::CurrentTime() const { return isUnscaled_ ? Engine::Time::unscaledTime() : Engine::Time::time(); }

void Timer::Set(float seconds) {
    startTime_ = CurrentTime();
    secondsMax_ = seconds;
}

void Timer::AddSeconds(float seconds) {
    // A finished timer must restart: if 10 seconds ended 5 seconds ago, adding 3 to the length
    // would still leave 0.
    if (Left() == 0) Set(seconds);
    else secondsMax_ += seconds;
}

// The clamp makes a finished timer give exactly 0, which AddSeconds compares against.
float Timer::Left() const { return std::max(startTime_ + secondsMax_ - CurrentTime(), 0.0f); }

void Timer::Update() {
    if (Left() > 0) {
        if (onUpdate_) onUpdate_();
        return;
    }
    if (!onFinish_) return;
    // The call runs on a copy, so a callback that replaces onFinish_ does not destroy the action
    // being executed.
    Action<> finish = onFinish_;
    finish();
    // When the flag is false the action stays and runs again on each later poll that finds no time
    // left.
    if (NeedDestroyAction) onFinish_ = Action<>();
}

std::string Timer::Format(const std::string& pattern) const {
    int total = LeftInt();
    // 93784 seconds splits into 1 day, 2 hours, 3 minutes and 4 seconds.
    int parts[] = {total / 86400, (total / 3600) % 24, (total / 60) % 60, total % 60};
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '\\') {
            if (i + 1 < pattern.size()) out += pattern[++i];
            continue;
        }
        int part = c == 'd' ? 0 : c == 'h' ? 1 : c == 'm' ? 2 : c == 's' ? 3 : -1;
        if (part < 0) {
            out += c;
            continue;
        }
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        // Stops on the last letter of the run, since the loop's own ++i steps past it.
        i += run - 1;
        std::string digits = std::to_string(parts[part]);
        if (run >= 2 && digits.size() < run) digits.insert(0, run - digits.size(), '0');
        out += digits;
    }
    return out;
}

std::string Timer::GetStringLeftTime(int leftTime) {
    if (leftTime <= 0) return {};
    if (leftTime >= 86400)
        return LexiLoc::Get("Common.SpecialOffer.TimerD", {{"days", leftTime / 86400}, {"hours", (leftTime / 3600) % 24}});
    if (leftTime >= 3600)
        return LexiLoc::Get("Common.SpecialOffer.TimerH", {{"hours", leftTime / 3600}, {"minutes", (leftTime % 3600) / 60}});
    // Whole minutes only, so 59 seconds gives 0 minutes.
    return LexiLoc::Get("Common.SpecialOffer.TimerM", {{"minutes", leftTime / 60}});
}

}  // namespace GameCore
