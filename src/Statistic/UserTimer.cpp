/*
 * Counts minutes played, sessions, matches and days since the first launch in the store, and sends
 * marketing events at chosen values. Start loads the counters, settles whether this is the first
 * launch and sends the session and retention events; Update then adds a minute each time its
 * 60-second timer runs out. The first-launch state rests on ReadFirstLaunch, which IsFirstDay
 * calls before using the date, and OnApplicationFocus can end that state early.
 */
#include "Statistic/UserTimer.h"

#include "GameCore/Events/GameEventManager.h"
#include "GameCore/User/SaveManager.h"
#include "Statistic/AFAppEvents.h"
#include "Statistic/Statistic.h"
#include "Statistic/StoredDate.h"
#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/FieldVisitor.h"
#include "engine/storage/PlayerPrefs.h"

namespace GameCore {

ENGINE_REGISTER(UserTimer, "GameCore.UserTimer").Base("Engine.Behaviour");

using Analytics::AFAppEvents;
using Analytics::Statistic;
using Analytics::StoredDate;

namespace {
const char* const kGameCounter = "gameCounter";
const char* const kPlaySession = "Play_session";
const char* const kLastDataSave = "lastDataSave";
}  // namespace

void UserTimer::Fields(Engine::FieldVisitor& f) { Behaviour::Fields(f); }

std::string UserTimer::TimeOptimaze(int time, int width) {
    std::string text = std::to_string(time);
    if (static_cast<int>(text.size()) < width) {
        text = "0" + text;
        int added = 1;
        while (added < width - static_cast<int>(text.size())) {
            text = "0" + text;
            ++added;
        }
    }
    return text;
}

void UserTimer::ReadFirstLaunch() {
    // The work is done once per component. A second pass would find the key written by the first
    // and take its other branch.
    if (firstLaunchRead_) return;
    firstLaunchRead_ = true;
    int64_t now = StoredDate::NowLocalTicks();
    if (!Engine::PlayerPrefs::HasKey(FirstTimeLaunchKey)) {
        SaveManager::SetString(FirstTimeLaunchKey, StoredDate::Write(now));
        _firstDay = now;
        isFirstLaunch = true;
        return;
    }
    std::string text = SaveManager::GetString(FirstTimeLaunchKey, "");
    _firstDay = StoredDate::Read(text, StoredDate::DeviceCulture());
    // An unreadable text is kept as it is: a later day, never a first launch again.
    if (!_firstDay) Engine::Debug::LogWarning("UserTimer: unreadable firstTimeLaunch \"" + text + "\"");
}

bool UserTimer::IsFirstDay() {
    ReadFirstLaunch();
    if (!_firstDay) return false;
    // The first day is the 24 hours after the launch, not the calendar day: after a launch at
    // 23:00 it lasts until 23:00 the next day.
    return StoredDate::NowLocalTicks() - *_firstDay < StoredDate::kTicksPerDay;
}

void UserTimer::Start() {
    // -1 stands for not loaded yet, so a value already counted is not overwritten from the store.
    if (currentTimeInGame == -1) currentTimeInGame = SaveManager::GetInt(TIME_USER_GAME, 0);
    gameCounter = SaveManager::GetInt(kGameCounter, 0);
    timer = Timer();
    timer.NeedDestroyAction = true;
    timer.AddSeconds(60);
    // Matches are counted only if the component starts within the first day. The flag prevents a
    // second subscription and tells OnDestroy whether there is one to remove.
    if (IsFirstDay() && !subscribed_) {
        GameEventManager::OnStartMatch.Subscribe(Action<>(this, &UserTimer::ChekstartGame));
        subscribed_ = true;
    }
    SendPlaySession();
    SendRetention();
}

void UserTimer::Update() {
    timer.Update();
    if (timer.Left() > 0) return;
    ++currentTimeInGame;
    // Stored every minute, so an abrupt end loses no more than the minute in progress.
    SaveManager::SetInt(TIME_USER_GAME, currentTimeInGame);
    timer.AddSeconds(60);
    OnMinute();
}

void UserTimer::OnMinute() {
    int t = currentTimeInGame;
    if (isFirstLaunch && ((t >= 1 && t <= 5) || (t > 0 && t % 5 == 0)))
        Statistic::Send(AFAppEvents::Format(AFAppEvents::USER_FIRST_SESSION_TIME, {TimeOptimaze(t, 2)}));
    // The total continues from the stored value, so these milestones count minutes over all
    // sessions, not within one.
    if ((t >= 1 && t <= 12) || t == 15 || t == 17 || t == 20 || t == 25 || t == 30)
        Statistic::SendMarketing(std::string("af_uptime_") + TimeOptimaze(t, 3));
}

void UserTimer::OnDestroy() {
    if (!subscribed_) return;
    GameEventManager::OnStartMatch.UnSubscribe(Action<>(this, &UserTimer::ChekstartGame));
    subscribed_ = false;
}

void UserTimer::OnApplicationFocus(bool hasFocus) {
    int64_t now = StoredDate::NowLocalTicks();
    if (!hasFocus) {
        // The time of leaving is stored for the comparison made on return.
        SaveManager::SetString(KeyTimeOnApplicationRollUp, StoredDate::Write(now));
        return;
    }
    if (!isFirstLaunch) return;
    auto rolledUp =
        StoredDate::Read(SaveManager::GetString(KeyTimeOnApplicationRollUp, ""), StoredDate::DeviceCulture());
    // Leaving at 10:00 and returning at 10:31 ends the first launch; returning at 10:30 exactly
    // does not. A missing or unreadable time leaves it as it is.
    if (rolledUp && *rolledUp + 30 * StoredDate::kTicksPerMinute < now) isFirstLaunch = false;
}

void UserTimer::SendPlaySession() {
    // Each Start counts as a session, whether or not its number is a milestone.
    int p = SaveManager::GetInt(kPlaySession, 0) + 1;
    SaveManager::SetInt(kPlaySession, p);
    if ((p >= 1 && p <= 12) || p == 15 || p == 20)
        Statistic::SendMarketing(AFAppEvents::Format(AFAppEvents::PLAY_SESSION, {std::to_string(p)}));
}

void UserTimer::SendRetention() {
    // -1 marks a broken run of days and is final: no retention is sent after it.
    if (SaveManager::GetInt(kLastDataSave, 0) == -1 || IsFirstDay()) return;
    if (!_firstDay) return;  // no readable first launch to count the days from
    // Both moments are cut to midnight first, so calendar days are counted: from 23:00 on Monday
    // to 23:30 on Tuesday is 1.
    int64_t days =
        (StoredDate::DateOf(StoredDate::NowLocalTicks()) - StoredDate::DateOf(*_firstDay)) / StoredDate::kTicksPerDay;
    int a = SaveManager::GetInt(kLastDataSave, 0);
    if (days == a) return;
    // With 2 stored, a start on day 3 stores 3 and continues the run, while a start on day 5 skips
    // this and ends it with -1 below.
    if (days == a + 1) {
        SaveManager::SetInt(kLastDataSave, a + 1);
        std::string name = AFAppEvents::Format(AFAppEvents::RETENTION, {std::to_string(a + 1)});
        // Days 8 to 13 send nothing but are still stored above, otherwise day 14 could not be
        // reached.
        if ((a + 1 >= 1 && a + 1 <= 7) || a + 1 == 14) Statistic::SendUniqueMarketing(name);
        Engine::Debug::LogError(name);
        return;
    }
    SaveManager::SetInt(kLastDataSave, -1);
}

void UserTimer::ChekstartGame() {
    ++gameCounter;
    // Stored at each match start, so the count continues after a restart.
    SaveManager::SetInt(kGameCounter, gameCounter);
    std::string count = std::to_string(gameCounter);
    if (isFirstLaunch) {
        Statistic::Send(AFAppEvents::Format(AFAppEvents::USER_COUNT_GAME_IN_FIRST_SESSION, {count}));
        Statistic::SendUniqueMarketing(AFAppEvents::REGISTRATION);
    }
    Statistic::Send(AFAppEvents::Format(AFAppEvents::USER_COUNT_GAME_IN_FIRST_DAY, {count}));
    // Sent once per install, so later matches pass through here without sending it again.
    Statistic::SendUniqueMarketing(AFAppEvents::APP_OPENED);
}

}  // namespace GameCore
