#pragma once
// A countdown on the scaled game clock or the unscaled real clock (the engine's seconds since
// start), polled by its owner once per frame. The poll in which it ends calls only onFinish,
// which fires once while NeedDestroyAction holds.
#include <string>

#include "GameCore/Events/GameEvent.h"

namespace GameCore {

class Timer {
public:
    // Complete at once.
    Timer() = default;
    Timer(float seconds, bool unscaled);

    // Restarts from now with a new length; the callbacks stay.
    void Set(float seconds);
    void SetOnFinish(Action<> action) { onFinish_ = std::move(action); }
    void SetOnUpdate(Action<> action) { onUpdate_ = std::move(action); }
    // On a finished timer: Set(seconds); else the length grows by seconds.
    void AddSeconds(float seconds);
    void Update();

    float Left() const;
    int LeftInt() const { return static_cast<int>(Left()); }
    bool IsComplete() const { return Left() <= 0; }
    // Not limited by the length.
    float Passed() const { return CurrentTime() - startTime_; }
    float PassedInt() const { return static_cast<float>(static_cast<int>(Passed())); }
    float SecondsMax() const { return secondsMax_; }
    bool IsUnscaled() const { return isUnscaled_; }

    // The whole seconds left as a duration: "d" days, "h"/"hh" hours, "m"/"mm" minutes,
    // "s"/"ss" seconds (two letters pad to two digits); "\" takes the next character as it is;
    // any other character is copied.
    std::string Format(const std::string& pattern) const;

    // The localised time-left text of a long span: empty for 0 or less, days and hours from one
    // day, hours and minutes from one hour, minutes below.
    static std::string GetStringLeftTime(int leftTime);

    bool NeedDestroyAction = true;

private:
    float CurrentTime() const;

    float startTime_ = 0;
    Action<> onFinish_;
    Action<> onUpdate_;
    bool isUnscaled_ = false;
    float secondsMax_ = 0;
};

}  // namespace GameCore
