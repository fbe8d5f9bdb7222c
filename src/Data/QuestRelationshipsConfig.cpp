/*
 * Checks that an item or a quest is linked in the group of a difficulty. Each query first finds
 * the group, then asks it for the links and throws when the result is empty; the forms without a
 * difficulty pass on the current one.
 */
#include "Data/QuestRelationshipsConfig.h"

#include <stdexcept>

#include "GameCore/Difficulty/DifficultyController.h"

namespace GameCore::Data {

// The reference points into relationshipGroups and lasts until that vector changes. Ghost is not
// swapped for Easy here as in ExpTable, so it needs a group of its own.
const QuestRelationshipGroup& QuestRelationshipsConfig::FindGroupByDiff(DifficultyType difType) const {
    for (const auto& g : relationshipGroups)
        if (g.difficulty == difType) return g;
    throw std::out_of_range("Нет сложности " + DifficultyTypeName(difType) + " в конфиге QuestRelationshipsConfig");
}

void QuestRelationshipsConfig::GetRelationshipByItem(Item::ItemType item, DifficultyType difType) const {
    // A missing group throws from inside this call, before the link is looked at.
    if (FindGroupByDiff(difType).GetRelationshipByItem(item).empty())
        throw std::out_of_range("Нет связи предмета " + std::string(Item::ItemTypeName(item)) + " в сложности " +
                                DifficultyTypeName(difType) + " в конфиге QuestRelationshipsConfig");
}

void QuestRelationshipsConfig::GetRelationshipByQuest(const std::string& quest, DifficultyType difType) const {
    if (FindGroupByDiff(difType).GetRelationshipByQuest(quest).empty())
        throw std::out_of_range("Нет связи Квеста " + quest + " в сложности " + DifficultyTypeName(difType) +
                                " в конфиге QuestRelationshipsConfig");
}

void QuestRelationshipsConfig::GetRelationshipByItem(Item::ItemType item) const {
    GetRelationshipByItem(item, DifficultyController::CurrentType());
}

void QuestRelationshipsConfig::GetRelationshipByQuest(const std::string& quest) const {
    GetRelationshipByQuest(quest, DifficultyController::CurrentType());
}

}  // namespace GameCore::Data
