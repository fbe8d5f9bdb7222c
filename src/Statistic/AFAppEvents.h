/*
 * Holds the marketing event names as constants, some of them complete and others formats with
 * numbered placeholders. A complete name can be used as it stands; a format has to go through
 * Format, either inside one of the builders or by a direct call, since Format is public.
 * Everything is static and the class holds no changing state. The results of some builders also
 * depend on the current user or difficulty, which they read when called.
 */
#pragma once
// The marketing event names, and the senders' builders of the parameterised ones.
#include <initializer_list>
#include <string>

#include "GameCore/Buffs/BuffId.h"
#include "GameCore/Item/ItemType.h"

namespace GameCore {
// A forward declaration is enough because HintData is only taken by reference here; the source
// file includes the full type.
class HintData;
}

namespace GameCore::Analytics {

class AFAppEvents {
public:
    AFAppEvents() = delete;

    // Placeholders count from 0 and are filled in argument order: GetLevelUpEvent(12) gives
    // "af_lvl_12".
    static constexpr const char* LEVEL_UP = "af_lvl_{0}";
    static constexpr const char* OPEN_DAILY_CHEST = "af_open_daily_chest_{0}";
    static constexpr const char* CLOSED_WINDOW_DAILY_CHEST = "af_closed_daily_chest";
    static constexpr const char* OPEN_SKILL_CHEST = "af_open_skill_chest_{0}";
    static constexpr const char* SKILL_BUY_HOLD_BREATH = "af_skill_buy_hold_breath";
    static constexpr const char* SKILL_BUY_HIDDEN_POWER = "af_skill_buy_hidden_power";
    // The capital S is part of the name, and Format doesn't change case.
    static constexpr const char* LEVEL_STARTED = "af_level_Started_{0}_{1}";
    static constexpr const char* EXIT_START_ROOM = "af_exit_start_Room";
    // From here to PICK_UP_COIN each format takes two arguments. Digits outside braces, as in
    // "af_respawn_2_", are fixed text and not placeholders.
    static constexpr const char* DIED = "af_died_{0}_{1}";
    static constexpr const char* RESPAWN_2 = "af_respawn_2_{0}_{1}";
    static constexpr const char* RESPAWN_3 = "af_respawn_3_{0}_{1}";
    static constexpr const char* BUY_BACK_FOR_PREMIUM = "af_buy_back_for_premium_{0}_{1}";
    static constexpr const char* BUY_BACK_FOR_HEART = "af_buy_back_for_heart_{0}_{1}";
    static constexpr const char* ESCAPED = "af_escaped_{0}_{1}";
    static constexpr const char* PICK_UP_HEART = "af_pick_up_heart_{0}_{1}";
    static constexpr const char* PICK_UP_COIN = "af_pick_up_coin_{0}_{1}";
    static constexpr const char* LEAVE_GAME = "af_leave_game";
    // {0} stands twice, so one quest id fills both places, and {1} takes the difficulty text. Two
    // arguments are therefore enough for the three gaps.
    static constexpr const char* QUEST_COMPLITED = "af_quest_{0}_complete_{0}_{1}";
    static constexpr const char* QUEST_STARTED = "af_quest_{0}_start_{0}_{1}";
    // The number in the name counts from 1 while the hint index counts from 0: index 0 picks this
    // format and index 2 picks QUEST_THREE_HINT.
    static constexpr const char* QUEST_ONE_HINT = "af_quest_{0}_1_hint_{0}_{1}";
    static constexpr const char* QUEST_TWO_HINT = "af_quest_{0}_2_hint_{0}_{1}";
    static constexpr const char* QUEST_THREE_HINT = "af_quest_{0}_3_hint_{0}_{1}";
    // Built like the quest hints, with the item type's name as {0} and the difficulty text as {1}.
    static constexpr const char* ITEM_ONE_HINT = "af_item_{0}_1_hint_{0}_{1}";
    static constexpr const char* ITEM_TWO_HINT = "af_item_{0}_2_hint_{0}_{1}";
    static constexpr const char* ITEM_THREE_HINT = "af_item_{0}_3_hint_{0}_{1}";
    static constexpr const char* USER_ALL_TIME_IN_THE_GAME = "af_uptime_{0}";
    static constexpr const char* USER_FIRST_SESSION_TIME = "af_user_first_time_session_{0}";
    static constexpr const char* USER_COUNT_GAME_IN_FIRST_DAY = "af_user_count_game_in_first_day_{0}";
    static constexpr const char* USER_COUNT_GAME_IN_FIRST_SESSION = "af_user_count_game_in_first_session_{0}";
    static constexpr const char* RATE_US_CLOSE_WINDOW = "af_rate_us_close";
    static constexpr const char* RATE_US_OPEN_WINDOW = "af_rate_us_open";
    // RateUsGetEventMessage puts its number in unchecked: 5 gives "af_rate_5".
    static constexpr const char* RATE_US_RATE_X = "af_rate_{0}";
    static constexpr const char* PURCHASE = "af_purchase";
    static constexpr const char* SHOW_ADS_COUNT = "af_ads_wathed_{0}_itmes ";  // the trailing blank is part of it
    static constexpr const char* SHOW_ADS = "af_ads_success";
    static constexpr const char* SHOW_ADS_INT = "af_ads_success_int";
    static constexpr const char* SHOW_ADS_RV = "af_ads_success_rv";
    static constexpr const char* SHOW_ADS_BA = "af_ads_banner";
    static constexpr const char* PLAY_SESSION = "af_playsession_{0}";
    // The "d" belongs to the fixed text, so the argument is the bare number: "1" gives
    // "af_retention_d1".
    static constexpr const char* RETENTION = "af_retention_d{0}";
    static constexpr const char* REGISTRATION = "af_registration";
    static constexpr const char* APP_OPENED = "af_app_opened";
    static constexpr const char* LEVEL_ACHIVED = "af_level_achieved";
    static constexpr const char* TUTORIAL_ACHIVED = "af_tutorial_complete";

    // "af_special_offer_open_" / "af_special_offer_buy_" and the user's group, "rich" or "poor".
    static std::string SPECIAL_OFFER_OPEN();
    static std::string SPECIAL_OFFER_BUY();

    static std::string GetLevelUpEvent(int level);
    static std::string Open_daylyChest(int counter);
    // The id is written by its name as in BuffIdName, with capitals kept: BuffId::Compass gives
    // "af_proposed_random_item_Compass".
    static std::string ProposedRandomItem(BuffId id);
    static std::string SetRandomItem(BuffId id);
    // Lower-cased, with the quest id and the difficulty text.
    static std::string SetCompliteQuestEvent(const std::string& questId);
    static std::string SetStartQuestEvent(const std::string& questId);
    // The hint's index 0 to 2 picks the format; any other is std::invalid_argument.
    static std::string SetOpenHintQuestEvent(const HintData& hint);
    // Follows the same index rule as the quest hint, but the index is passed separately and the
    // name isn't lower-cased.
    static std::string SetOpenHintItemEvent(Item::ItemType type, int index);
    static std::string RateUsGetEventMessage(int index);

    // Fills {0}, {1}... with the arguments in order; a placeholder without argument stays.
    static std::string Format(const std::string& format, std::initializer_list<std::string> args);
    // Returns the enumerator's name, or the number as text for a value without one. The names
    // become part of event names, so renaming one changes the events built from it.
    static std::string BuffIdName(BuffId id);
};

}  // namespace GameCore::Analytics
