#pragma once
// Product analytics: each sender builds a nested payload keyed by the play mode, reports it to
// the product-analytics service and flushes at once, and when the network is reachable hands
// the same payload to the kit's event tracker. Nothing here raises to the caller.
#include <string>

#include "engine/formats/Json.h"

namespace GameCore::Analytics {

class GameMetrics {
public:
    GameMetrics() = delete;

    // Hint names the quest views pass as placements.
    static constexpr const char* WhereIsIt = "where_is_it";
    static constexpr const char* WhatIsItNeeded = "what_is_it_needed";
    static constexpr const char* HowToGet = "how_to_get";
    static constexpr const char* WhatIsRiddleAbout = "what_is_riddle_about";
    static constexpr const char* WhereIs = "where_is";
    static constexpr const char* HowToSolve = "how_to_solve";
    // Store keys.
    static constexpr const char* TimeStartKey = "time_start";
    static constexpr const char* FirstSession = "firstSession";
    static constexpr const char* LastLevel = "lastLevel";

    // "game_start": mode -> {"userid": install id}; advances the first-session state (unless the
    // tutorial is unfinished) and stores the match's start time.
    static void SendGameStart();
    static void SendTutorialStep(int step);
    static void SendTutorialStep(const std::string& step);
    // "game_item": each id reported once per mode and kind.
    static void SendGameItem(const std::string& pickupId, const std::string& useId);
    // "game_result": a win by its minutes bucket, a loss by "death_{n}"; then "player_level" for
    // every level gained since the last report.
    static void SendGameResult(bool isWin);
    static void SendSimpleRewardedAds(const std::string& placement, const std::string& itemName = "");
    static void SendHelpItemForReward(const std::string& item, const std::string& placement);
    static void SendHelpPuzzleForReward(const std::string& puzzle, const std::string& placement);
    static void SendInterstitialAds(const std::string& placement);
    static void SendRealStoreBuy();
    static void SendItemBuy(const std::string& item);
    static void SendLevelUp(int level);
    // Below 0: "pass"; else "stars_{stars + 1}".
    static void SendRateUs(int stars);
    static void SendSkillBuy(const std::string& skill, int level, int count);
    static void SendBeforeTutorial(const std::string& action);
    static void SendAbTestGroup();

    // True while the stored "firstSession" (default -1) is 1.
    static bool IsFirstSession();
    static void SetFirstSession();
    // "tutorial" below Normal while the tutorial is unfinished or in the first session; else the
    // current difficulty's name.
    static std::string GetMode();

    static void SendEvent(const std::string& name, const Engine::Json& data);

    // The minutes bucket of a win after that many whole minutes ("" for 0 and below).
    static std::string MinutesBucket(long long minutes);
};

}  // namespace GameCore::Analytics
