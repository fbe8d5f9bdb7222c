/*
 * Builds marketing event names by filling the header's format texts with levels, ids and the
 * current difficulty. The public builders turn their arguments into text and pass them to Format;
 * the hint builders first choose a format through PickHint. Quest names are lower-cased after
 * filling, while the other names keep their case. The special offer names depend on the user's
 * group at the moment of the call.
 */
#include "Statistic/AFAppEvents.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <vector>

#include "GameCore/Quests/HintData.h"
#include "GameCore/User/UserData.h"
#include "Statistic/Statistic.h"

namespace GameCore::Analytics {

namespace {

// The character goes through unsigned char because std::tolower is undefined for negative values
// other than EOF.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

const char* PickHint(int index, const char* first, const char* second, const char* third) {
    switch (index) {
        case 0:
            return first;
        case 1:
            return second;
        case 2:
            return third;
        default:
            throw std::invalid_argument("Нету столько подсказок");
    }
}

}  // namespace

// Scans the format once and never rescans inserted text, so an argument that itself contains "{0}"
// is kept literally. With "af_lvl_{0}" and "7" the result is "af_lvl_7".
std::string AFAppEvents::Format(const std::string& format, std::initializer_list<std::string> args) {
    std::vector<std::string> values(args);
    std::string out;
    out.reserve(format.size() + 16);
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            size_t close = format.find('}', i);
            // Requires at least one character between the braces, so "{}" is copied as plain text.
            if (close != std::string::npos && close > i + 1) {
                std::string digits = format.substr(i + 1, close - i - 1);
                if (std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); })) {
                    size_t n = std::stoul(digits);
                    // An index beyond the arguments falls through to the plain copy below, which
                    // writes the brace and lets the following characters be copied in turn.
                    if (n < values.size()) {
                        out += values[n];
                        // Moves to the closing brace; the loop's own increment then steps past it.
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += format[i];
    }
    return out;
}

std::string AFAppEvents::BuffIdName(BuffId id) {
    switch (id) {
        case BuffId::SimpleChest:
            return "SimpleChest";
        case BuffId::RandomItem:
            return "RandomItem";
        case BuffId::Compass:
            return "Compass";
        case BuffId::Clock:
            return "Clock";
        case BuffId::Sneakers:
            return "Sneakers";
        case BuffId::Bag:
            return "Bag";
        case BuffId::Package:
            return "Package";
        case BuffId::Ring:
            return "Ring";
        case BuffId::Lighter:
            return "Lighter";
        case BuffId::HearingAid:
            return "HearingAid";
        case BuffId::Weapon:
            return "Weapon";
        case BuffId::CoinsReward:
            return "CoinsReward";
    }
    // Reached for a value outside the named ids, which is then written as its number, so the event
    // name still gets filled. The switch has no default.
    return std::to_string(static_cast<int>(id));
}

// The group is asked for anew at each call, so the name can differ between two calls if the user's
// group changes.
std::string AFAppEvents::SPECIAL_OFFER_OPEN() {
    return std::string("af_special_offer_open_") + (UserData::IsRich() ? "rich" : "poor");
}

std::string AFAppEvents::SPECIAL_OFFER_BUY() {
    return std::string("af_special_offer_buy_") + (UserData::IsRich() ? "rich" : "poor");
}

std::string AFAppEvents::GetLevelUpEvent(int level) { return Format(LEVEL_UP, {std::to_string(level)}); }
std::string AFAppEvents::Open_daylyChest(int counter) { return Format(OPEN_DAILY_CHEST, {std::to_string(counter)}); }
std::string AFAppEvents::ProposedRandomItem(BuffId id) {
    return Format("af_proposed_random_item_{0}", {BuffIdName(id)});
}
std::string AFAppEvents::SetRandomItem(BuffId id) { return Format("af_set_random_item_{0}", {BuffIdName(id)}); }

// Lower-casing comes after filling, so it covers the id and difficulty too: id "Q1" with
// difficulty text "Hard" gives "af_quest_q1_complete_q1_hard".
std::string AFAppEvents::SetCompliteQuestEvent(const std::string& questId) {
    return Lower(Format(QUEST_COMPLITED, {questId, Statistic::GetStringDifficulty()}));
}

std::string AFAppEvents::SetStartQuestEvent(const std::string& questId) {
    return Lower(Format(QUEST_STARTED, {questId, Statistic::GetStringDifficulty()}));
}

std::string AFAppEvents::SetOpenHintQuestEvent(const HintData& hint) {
    const char* format = PickHint(hint.hintIndex, QUEST_ONE_HINT, QUEST_TWO_HINT, QUEST_THREE_HINT);
    return Lower(Format(format, {hint.HintQuestId, Statistic::GetStringDifficulty()}));
}

// Unlike the quest hints, the result isn't lower-cased, so the item type's name keeps its
// capitals.
std::string AFAppEvents::SetOpenHintItemEvent(Item::ItemType type, int index) {
    const char* format = PickHint(index, ITEM_ONE_HINT, ITEM_TWO_HINT, ITEM_THREE_HINT);
    return Format(format, {std::string(Item::ItemTypeName(type)), Statistic::GetStringDifficulty()});
}

std::string AFAppEvents::RateUsGetEventMessage(int index) { return Format(RATE_US_RATE_X, {std::to_string(index)}); }

}  // namespace GameCore::Analytics
