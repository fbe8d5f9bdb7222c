/*
 * Holds the settings of one quest hint, visited field by field through Fields; QuestConfig keeps a
 * list of them.
 */
#pragma once
#include <string>

#include "GameCore/Quests/HintData.h"
#include "GameCore/Quests/LocationData.h"

namespace GameCore::Data {

// One configured hint of a quest.
class HintConfig {
public:
    HintData::HintTypeEnum hintType = HintData::HintTypeEnum::Description;
    // A hint with no item set still holds this kind, so the field alone cannot tell "none".
    Item::ItemType itemtype = Item::ItemType::Key_Hall;
    std::string OnShowEvent;
    std::string hintQuestId;
    LocationData Location;

    void Fields(Engine::FieldVisitor& f) {
        f("hintType", hintType);
        f("itemtype", itemtype);
        f("OnShowEvent", OnShowEvent);
        f("hintQuestId", hintQuestId);
        f("Location", Location);
    }
};

}  // namespace GameCore::Data
