#pragma once
// The item-to-quest links of one difficulty.
#include <string>
#include <vector>

#include "GameCore/Difficulty/DifficultyType.h"
#include "GameCore/Quests/QuestRelationship.h"

namespace GameCore {

class QuestRelationshipGroup {
public:
    std::string devName;
    DifficultyType difficulty = DifficultyType::Ghost;
    std::vector<QuestRelationship> questRelationships;

    // Its rows for that item, or for that quest id (empty when none).
    std::vector<QuestRelationship> GetRelationshipByItem(Item::ItemType item) const;
    std::vector<QuestRelationship> GetRelationshipByQuest(const std::string& questId) const;

    void Fields(Engine::FieldVisitor& f) {
        f("devName", devName);
        f("difficulty", difficulty);
        f("questRelationships", questRelationships);
    }
};

}  // namespace GameCore
