#pragma once
#include <string>

#include "GameCore/Quests/ItemData.h"

namespace GameCore {

// Links an item to a quest.
class QuestRelationship {
public:
    std::string devName;
    ItemData itemData;
    std::string questId;

    void Fields(Engine::FieldVisitor& f) {
        f("devName", devName);
        f("itemData", itemData);
        f("questId", questId);
    }
};

}  // namespace GameCore
