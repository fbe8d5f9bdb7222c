/*
 * Builds small nested JSON payloads and passes them all through SendEvent, which reports to the
 * analytics service and then, when online, to the kit's tracker. What must outlast a session sits
 * in SaveManager: the first-session state, the last reported level, the item lists of each mode
 * and the start time of a match. SendGameStart and SendGameResult work as a pair, since the first
 * stores the ticks from which the second works out how long a win took. The mode key is read at
 * the moment of sending, so any change to the first-session state has to come before GetMode.
 */
#include "Statistic/GameMetrics.h"

#include <exception>
#include <sstream>
#include <vector>

#include "Ads/TestOnline.h"
#include "GameCore/AB/ABTestGroup.h"
#include "GameCore/Difficulty/DifficultyController.h"
#include "GameCore/User/SaveManager.h"
#include "MorvekKit/Events/MorvekKitEvents.h"
#include "Statistic/StoredDate.h"
#include "engine/core/Debug.h"
#include "engine/services/Services.h"
#include "GameCore/GameManager/GameManager.h"
#include "GameCore/User/UserData.h"
#include "engine/storage/PlayerPrefs.h"

namespace GameCore::Analytics {

namespace {

using Engine::Json;

// The kits' identity keys in the store.
int KitInstallId() { return Engine::PlayerPrefs::GetInt("installId", -1); }
int KitUserId() { return Engine::PlayerPrefs::GetInt("userId", -1); }

int PlayerLevel() { return UserData::Level(); }

// Catches the player can still survive in this match; none outside a match.
int ReplayTriesLeft() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->ReplayTries : 0;
}

// A failed difficulty lookup is logged and counts as 0 lives, so a loss is still reported.
int CurrentInGameLife() {
    try {
        return DifficultyController::GetDataByType(DifficultyController::CurrentType()).gameConfig.InGameLife;
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("GameMetrics: ") + e.what());
        return 0;
    }
}

Json Empty() { return Json(std::string()); }

// Calls nest from the inside out: One("a", One("b", x)) gives {"a": {"b": x}}.
Json One(const std::string& key, Json value) {
    Json o = Json::Object();
    o[key] = std::move(value);
    return o;
}

std::vector<std::string> SplitIds(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string piece;
    // Empty pieces are dropped, so an unset list yields no ids and "a,,b" yields a and b.
    while (std::getline(in, piece, ','))
        if (!piece.empty()) out.push_back(piece);
    return out;
}

// Adds the id to the mode's list of that kind; false when it was already there.
bool RememberItem(const std::string& mode, const std::string& kind, const std::string& id) {
    // Mode "tutorial" and kind "pickup" share the list "tutorial_pickup_items". Ids are joined
    // with commas, so an id must not contain one.
    std::string key = mode + "_" + kind + "_items";
    std::vector<std::string> ids = SplitIds(SaveManager::GetString(key, ""));
    for (const auto& known : ids)
        if (known == id) return false;
    ids.push_back(id);
    std::string joined;
    for (size_t i = 0; i < ids.size(); ++i) joined += (i ? "," : "") + ids[i];
    SaveManager::SetString(key, joined);
    return true;
}

}  // namespace

bool GameMetrics::IsFirstSession() { return SaveManager::GetInt(FirstSession, -1) == 1; }
void GameMetrics::SetFirstSession() { SaveManager::SetInt(FirstSession, 1); }

std::string GameMetrics::GetMode() {
    DifficultyType current = DifficultyController::CurrentType();
    // Normal and Hard keep their own names even in the first session; the other difficulties can
    // be reported as "tutorial".
    if (current != DifficultyType::Normal && current != DifficultyType::Hard &&
        (SaveManager::IsTutorial() || IsFirstSession()))
        return "tutorial";
    return DifficultyTypeName(current);
}

void GameMetrics::SendEvent(const std::string& name, const Json& data) {
    try {
        // Without services this report is skipped, but the tracker below still gets its turn.
        if (auto* services = Engine::Services::Current()) {
            services->analytics().ReportEvent(name, data);
            services->analytics().Flush();
        }
        // An event that meets no connection is not kept here for a later try; the tracker simply
        // misses it.
        if (!Common::TestOnline::IsOnline()) {
            Engine::Debug::Log("Cannot send an event to MorVekKit, because there is no internet connection");
            return;
        }
        // The inner handler logs a kit that is not initialized yet under its own message; other
        // failures go on to the outer handlers.
        try {
            MorvekKit::Events::MorvekKitEvents::TrackSimpleEvent(name, data, std::nullopt);
        } catch (const MorvekKit::Events::NotInitializedError& e) {
            Engine::Debug::LogError(e.what());
        }
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("GameMetrics SendEvent: ") + e.what());
    } catch (...) {
        Engine::Debug::LogError("GameMetrics SendEvent: unknown error");
    }
}

void GameMetrics::SendGameStart() {
    // After the tutorial the state moves from -1 to 1 on the first start and from 1 to 0 on the
    // second, then stays at 0. This has to precede GetMode below, which reads the state: the
    // second start must already be reported under the difficulty's name.
    if (!SaveManager::IsTutorial()) {
        int state = SaveManager::GetInt(FirstSession, -1);
        if (state == -1)
            SaveManager::SetInt(FirstSession, 1);
        else if (state == 1)
            SaveManager::SetInt(FirstSession, 0);
    }
    SendEvent("game_start", One(GetMode(), One("userid", Json(KitInstallId()))));
    // Ticks are stored as decimal text because a present-day value, around 6.4e17, does not fit a
    // 32-bit integer.
    SaveManager::SetString(TimeStartKey, std::to_string(StoredDate::NowLocalTicks()));
}

void GameMetrics::SendTutorialStep(int step) { SendTutorialStep(std::to_string(step)); }

void GameMetrics::SendTutorialStep(const std::string& step) {
    SendEvent("tutorial_step", One("tutorial_step_" + step, Empty()));
}

void GameMetrics::SendGameItem(const std::string& pickupId, const std::string& useId) {
    // The lists belong to a mode, so an id already reported under "tutorial" is new again once the
    // mode changes.
    std::string mode = GetMode();
    Json payload = Json::Object();
    if (!pickupId.empty()) {
        // The id is stored before the event goes out, so an event that fails to arrive is not
        // repeated.
        if (!RememberItem(mode, "pickup", pickupId)) return;
        payload["pickup_id"] = pickupId;
    }
    if (!useId.empty()) {
        if (!RememberItem(mode, "use", useId)) return;
        payload["use_id"] = useId;
    }
    SendEvent("game_item", One(mode, std::move(payload)));
}

std::string GameMetrics::MinutesBucket(long long m) {
    if (m <= 0) return "";
    if (m <= 2) return "1-2m";
    if (m <= 5) return "3-5m";
    if (m <= 10) return "6-10m";
    // From 11 minutes on, each bucket starts one past the previous upper bound. For 33 the loop
    // passes 15, 20, 25 and 30, leaving lower at 31, and returns "31-40m"; 61 falls through to the
    // last line.
    static const int kUpper[] = {15, 20, 25, 30, 40, 50, 60};
    int lower = 11;
    for (int upper : kUpper) {
        if (m <= upper) return std::to_string(lower) + "-" + std::to_string(upper) + "m";
        lower = upper + 1;
    }
    return "over 60m";
}

void GameMetrics::SendGameResult(bool isWin) {
    std::string key;
    if (isWin) {
        std::string start = SaveManager::GetString(TimeStartKey, "");
        long long minutes = 0;
        try {
            size_t used = 0;
            // stoll throws on empty or non-numeric text, and the length check refuses trailing
            // characters such as "123x"; either way the minutes stay 0.
            long long ticks = std::stoll(start, &used);
            // The division drops the started minute: 2 minutes 59 seconds count as 2 and land in
            // "1-2m".
            if (used == start.size()) minutes = (StoredDate::NowLocalTicks() - ticks) / StoredDate::kTicksPerMinute;
        } catch (const std::exception&) {
            minutes = 0;  // no start time stored
        }
        key = MinutesBucket(minutes);
    } else {
        // With 3 lives in the configuration, 3 tries left gives "death_1" and 1 try left gives
        // "death_3".
        key = "death_" + std::to_string(CurrentInGameLife() - ReplayTriesLeft() + 1);
    }
    SendEvent("game_result", One(GetMode(), One(key, Empty())));

    int level = PlayerLevel();
    // If 3 was stored and the player is now at 5, this sends level_4 and level_5. With nothing
    // stored it starts at level_1.
    for (int l = SaveManager::GetInt(LastLevel, 0) + 1; l <= level; ++l) SendLevelUp(l);
    SaveManager::SetInt(LastLevel, level);
}

void GameMetrics::SendSimpleRewardedAds(const std::string& placement, const std::string& itemName) {
    // The item name is used for this placement alone; for others it is ignored.
    if (placement == "start_bonus_item")
        SendEvent("rewarded_ads", One(placement, One(itemName, Empty())));
    else
        SendEvent("rewarded_ads", One(placement, Empty()));
}

void GameMetrics::SendHelpItemForReward(const std::string& item, const std::string& placement) {
    SendEvent("rewarded_ads", One("help_item", One(placement, One(item, Empty()))));
}

void GameMetrics::SendHelpPuzzleForReward(const std::string& puzzle, const std::string& placement) {
    SendEvent("rewarded_ads", One("help_puzzle", One(placement, One(puzzle, Empty()))));
}

void GameMetrics::SendInterstitialAds(const std::string& placement) {
    SendEvent("interstitial_ads", One(placement, Empty()));
}

void GameMetrics::SendRealStoreBuy() { SendEvent("realstore_buy", One("bleakhold.noads.item", Empty())); }

void GameMetrics::SendItemBuy(const std::string& item) {
    // The cached level wins; the live level is just the default when nothing is cached.
    SendEvent("item_buy", One(item, One("player_level", Json(SaveManager::GetInt("LevelCached", PlayerLevel())))));
}

void GameMetrics::SendLevelUp(int level) { SendEvent("player_level", One("level_" + std::to_string(level), Empty())); }

void GameMetrics::SendRateUs(int stars) {
    // Stars count from 0 here, so 4 is reported as "stars_5".
    SendEvent("rate_us_stars", One(stars < 0 ? std::string("pass") : "stars_" + std::to_string(stars + 1), Empty()));
}

void GameMetrics::SendSkillBuy(const std::string& skill, int level, int count) {
    // The count goes into the outer key and the level into the inner one: skill "x" at level 2
    // with count 5 gives {"skill_5": {"x_2": ...}}.
    SendEvent("skill_buy", One("skill_" + std::to_string(count), One(skill + "_" + std::to_string(level), Empty())));
}

void GameMetrics::SendBeforeTutorial(const std::string& action) { SendEvent("before_tutorial", One(action, Empty())); }

void GameMetrics::SendAbTestGroup() {
    std::string group;
    // The group is the payload's top key, so without it there is nothing to send.
    try {
        group = ABTestGroup::GetUserGroupString();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("GameMetrics SendEvent: ") + e.what());
        return;
    }
    Engine::Debug::Log("AbTestGroup = " + group);
    // The id is sent as text here, while SendGameStart sends its id as a number; receivers see
    // different JSON types.
    SendEvent("ab_test_group", One(group, One("user_id", Json(std::to_string(KitUserId())))));
}

}  // namespace GameCore::Analytics
