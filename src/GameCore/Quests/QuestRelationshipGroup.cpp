/*
 * Both lookups scan the whole list and return copies of the matching rows in their stored order,
 * so changing a result does not alter the group.
 */
#include "GameCore/Quests/QuestRelationshipGroup.h"

namespace GameCore {

std::vector<QuestRelationship> QuestRelationshipGroup::GetRelationshipByItem(Item::ItemType item) const {
    std::vector<QuestRelationship> out;
    for (const auto& r : questRelationships)
        if (r.itemData.ItemType == item) out.push_back(r);
    return out;
}

std::vector<QuestRelationship> QuestRelationshipGroup::GetRelationshipByQuest(const std::string& questId) const {
    std::vector<QuestRelationship> out;
    for (const auto& r : questRelationships)
        if (r.questId == questId) out.push_back(r);
    return out;
}

}  // namespace GameCore
