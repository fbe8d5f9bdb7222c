/*
 * Plain record of a hint's kind, its targets and its progress flags, with no logic of its own.
 */
#pragma once
// One hint of a quest.
#include <memory>
#include <string>

#include "GameCore/Item/ItemType.h"
#include "GameCore/Quests/LocationData.h"

namespace GameCore {

class QuestData;

class HintData {
public:
    enum class HintTypeEnum { Description = 0, Location = 1, Path = 2, Item = 3, Quest = 4 };

    HintTypeEnum hintType = HintTypeEnum::Description;
    Item::ItemType itemtype = Item::ItemType::Key_Hall;
    std::shared_ptr<LocationData> Location;
    // Raw pointer that this record never deletes, unlike Location, whose ownership is shared.
    QuestData* holderQuest = nullptr;
    int hintIndex = 0;
    std::string OnShowEvent;
    std::string HintQuestId;
    bool got = false;
    bool pathOn = false;
};

}  // namespace GameCore
