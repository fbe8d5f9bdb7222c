#pragma once
// On the persistent application object: counts play time in whole minutes (on the scaled game
// clock), launches, days since the first launch and the first day's match starts, and sends the
// marketing milestones that depend on them. The first session is the run that first wrote
// "firstTimeLaunch", until the application has been away for more than 30 minutes.
#include <cstdint>
#include <optional>
#include <string>

#include "GameCore/Tools/Timer.h"
#include "engine/core/Component.h"

namespace GameCore {

class UserTimer : public Engine::Behaviour {
public:
    static constexpr const char* TIME_USER_GAME = "time_user_in_game";
    static constexpr const char* KeyTimeOnApplicationRollUp = "RollUpTime";
    static constexpr const char* FirstTimeLaunchKey = "firstTimeLaunch";

    Timer timer;
    int currentTimeInGame = -1;
    // Local ticks of the first launch, once read (none while unread or unreadable).
    std::optional<int64_t> _firstDay;
    int gameCounter = -1;
    bool isFirstLaunch = false;

    // Less than a day since the first launch; an unreadable first launch counts as a later day.
    bool IsFirstDay();
    // Leading zeros: 1 to 9 become "01".."09" and 10 to 99 "010".."099" at width 3.
    static std::string TimeOptimaze(int time, int width);

    void SendPlaySession();
    void SendRetention();
    void ChekstartGame();

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void Fields(Engine::FieldVisitor& f) override;

private:
    void ReadFirstLaunch();
    void OnMinute();

    bool firstLaunchRead_ = false;
    bool subscribed_ = false;
};

}  // namespace GameCore
