/*
 * Sends marketing events to the attribution service and keeps the stored counters from which
 * milestone event names are built. SendMarketing does the actual sending; the once-only senders
 * reach it through SendUniqueMarketing, which uses the event name itself as its marker in the
 * store. The senders and most of the formatters first call EnsureSubscribed, so whichever is used
 * first ties SendAllEvents to the return of the connection.
 */
#include "Statistic/Statistic.h"

#include "GameCore/Difficulty/DifficultyController.h"
#include "GameCore/User/SaveManager.h"
#include "PluginsRoot/Network/NetSystem.h"
#include "Statistic/AFAppEvents.h"
#include "Statistic/StoredDate.h"
#include "engine/core/Debug.h"
#include "engine/services/Services.h"

namespace GameCore::Analytics {

namespace {
const char* const kUserShowAds = "User_show_ads";
const char* const kLastOpenDailyChest = "LastOpenDataDailyChest";
const char* const kCountOpenChestInDay = "countOpenChestInDay";
}  // namespace

Statistic::Queue& Statistic::statisticEvents() { return statisticEvents_; }

void Statistic::EnsureSubscribed() {
    // The flag keeps this to one subscription per run; without it each call would subscribe again.
    // The handler is static, so no object's lifetime has to be watched.
    if (subscribed_) return;
    subscribed_ = true;
    PluginsRoot::Network::NetSystem::onConnectionRestored.Subscribe(Action<>(&Statistic::SendAllEvents));
}

void Statistic::SendAllEvents() {
    Queue& queue = statisticEvents();
    queue.clear();
    TestQUEUESTATISTIC.Invoke(queue);
}

void Statistic::Send(const std::string&, const Parameters&) { EnsureSubscribed(); }
void Statistic::SendUnique(const std::string&, const Parameters&) { EnsureSubscribed(); }

void Statistic::SendMarketing(const std::string& eventName, const Parameters& values) {
    EnsureSubscribed();
    auto* services = Engine::Services::Current();
    if (!services) return;
    std::optional<Parameters> sent;
    if (!values.empty()) sent = values;
    services->attribution().SendEvent(eventName, sent);
}

void Statistic::SendUniqueMarketing(const std::string& eventName, const Parameters& values) {
    EnsureSubscribed();
    // The event name shares the store with all other keys, so it must not equal a key that holds
    // something else.
    if (SaveManager::GetInt(eventName, 0) > 0) return;
    SaveManager::SetInt(eventName, 1);
    SendMarketing(eventName, values);
}

void Statistic::SendAchivedLevel(DifficultyType difficulty) {
    // The marker depends on the event name and not on the difficulty, so just the first difficulty
    // reported goes out.
    SendUniqueMarketing(AFAppEvents::LEVEL_ACHIVED, {{"level complited", DifficultyTypeName(difficulty)}});
}

std::pair<std::string, std::string> Statistic::DifficultyParts() {
    DifficultyType current = DifficultyController::CurrentType();
    if (current == DifficultyType::Ghost) return {DifficultyTypeName(DifficultyController::LastOpenData()), "True"};
    return {DifficultyTypeName(current), "False"};
}

std::string Statistic::GetStringDifficulty() {
    auto [name, ghost] = DifficultyParts();
    return name + "_" + ghost;
}

std::string Statistic::SendWithDifficulty(const std::string& format) {
    EnsureSubscribed();
    auto [name, ghost] = DifficultyParts();
    return AFAppEvents::Format(format, {name, ghost});
}

Statistic::Parameters Statistic::SendWithDifficulty(const std::string&,
                                                    const std::vector<std::pair<std::string, std::string>>& values) {
    EnsureSubscribed();
    auto [name, ghost] = DifficultyParts();
    Parameters map{{"difficulty", name}, {"isGhost", ghost}};
    // The caller's pairs are written last: one named "difficulty" or "isGhost" replaces the
    // computed value, and of two equal keys the later wins.
    for (const auto& [key, value] : values) map[key] = value;
    return map;
}

std::string Statistic::SendSkillLevelUp(int skillLevel) {
    EnsureSubscribed();
    // Levels 9, 15 and 30 pass, 12 and 25 do not. The check for above 0 is needed because 0 % 10
    // is 0 as well.
    bool milestone = (skillLevel >= 1 && skillLevel <= 10) || skillLevel == 15 || skillLevel == 20 ||
                     (skillLevel > 0 && skillLevel % 10 == 0);
    return milestone ? AFAppEvents::Format(AFAppEvents::OPEN_SKILL_CHEST, {std::to_string(skillLevel)}) : std::string();
}

std::string Statistic::SendCountOpenedChestInDay() {
    EnsureSubscribed();
    // One reading of the clock serves both the comparison and the stored date, so midnight cannot
    // fall between them.
    int64_t now = StoredDate::NowLocalTicks();
    auto last = StoredDate::Read(SaveManager::GetString(kLastOpenDailyChest, ""), StoredDate::DeviceCulture());
    // The whole date counts: the same day of another month is another day.
    int counter = last && StoredDate::DateOf(*last) == StoredDate::DateOf(now)
                      ? SaveManager::GetInt(kCountOpenChestInDay, 0) + 1
                      : 1;
    SaveManager::SetString(kLastOpenDailyChest, StoredDate::Write(now));
    SaveManager::SetInt(kCountOpenChestInDay, counter);
    return AFAppEvents::Open_daylyChest(counter);
}

void Statistic::SendPlayerShowAds() {
    EnsureSubscribed();
    int n = SaveManager::GetInt(kUserShowAds, 0) + 1;
    SaveManager::SetInt(kUserShowAds, n);
    std::string name = AFAppEvents::Format(AFAppEvents::SHOW_ADS_COUNT, {std::to_string(n)});
    Engine::Debug::LogError(name);
    // The milestones are 1 to 12, 15, 17, 20, 25, 30, 35 and 40, with none beyond. The count is
    // part of the name, so each milestone has its own once-only marker.
    if (n < 13 || n == 15 || n == 17 || (n <= 40 && n % 5 == 0)) {
        Engine::Debug::LogError("Send Event ads");
        SendUniqueMarketing(name);
    }
}

}  // namespace GameCore::Analytics
