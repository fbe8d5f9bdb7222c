#pragma once
// Marketing analytics: events sent to the first install-attribution service (SendMarketing),
// once per install where asked (SendUniqueMarketing, its marker stored before sending), and the
// watched-advertisement milestones. Send and SendUnique drop what they are given; the
// formatters build names and send nothing.
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GameCore/Difficulty/DifficultyType.h"
#include "GameCore/Events/GameEvent.h"
#include "GameCore/Statics/GameStatics.h"
#include "Statistic/StatisticEvent.h"

namespace GameCore::Analytics {

class Statistic {
    friend struct ::GameCore::GameStatics;

public:
    Statistic() = delete;

    using Parameters = std::map<std::string, std::string>;
    using Queue = std::deque<StatisticEvent>;

    // Held events; nothing fills it. Emptied whenever the older kit's queue reports a success.
    static Queue& statisticEvents();
    // Raised with the (emptied) queue after it was emptied.
    static inline GameEvent<const Queue&> TestQUEUESTATISTIC;

    // Dropped: nothing is sent or stored.
    static void Send(const std::string& eventName, const Parameters& values = {});
    static void SendUnique(const std::string& eventName, const Parameters& values = {});
    // No parameters go out as none.
    static void SendMarketing(const std::string& eventName, const Parameters& values = {});
    // Only while the integer stored under the name is 0 or less; stores 1 there first.
    static void SendUniqueMarketing(const std::string& eventName, const Parameters& values = {});
    // Once-only "af_level_achieved" with {"level complited": the difficulty's name}.
    static void SendAchivedLevel(DifficultyType difficulty);

    // The current difficulty's name and "False"; in Ghost the last unlocked one's and "True".
    static std::pair<std::string, std::string> DifficultyParts();
    // The two parts joined by "_".
    static std::string GetStringDifficulty();
    // Formats with the difficulty parts as {0} and {1}; sends nothing.
    static std::string SendWithDifficulty(const std::string& format);
    // "difficulty", "isGhost" and the pairs; sends nothing.
    static Parameters SendWithDifficulty(const std::string& format,
                                         const std::vector<std::pair<std::string, std::string>>& values);
    // "af_open_skill_chest_{0}" for levels 1 to 10, 15, 20 and multiples of 10 (else empty);
    // sends nothing.
    static std::string SendSkillLevelUp(int skillLevel);
    // Counts the chests opened today ("countOpenChestInDay", "LastOpenDataDailyChest") and
    // builds "af_open_daily_chest_{0}"; sends nothing.
    static std::string SendCountOpenedChestInDay();
    // One more advertisement watched to the end ("User_show_ads"); at the milestones the
    // once-only "af_ads_wathed_{0}_itmes ".
    static void SendPlayerShowAds();

    // Removes every held event and raises TestQUEUESTATISTIC.
    static void SendAllEvents();

private:
    static void EnsureSubscribed();

    static inline Queue statisticEvents_;
    // Set once the queue listens for the connection coming back.
    static inline bool subscribed_ = false;
};

}  // namespace GameCore::Analytics
