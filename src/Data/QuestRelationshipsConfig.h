#pragma once
// The item-to-quest links of every difficulty. The queries only check that a link exists: a
// missing difficulty or link is std::out_of_range; a caller that needs the rows asks the group.
#include <string>
#include <vector>

#include "GameCore/Quests/QuestRelationshipGroup.h"
#include "engine/core/Asset.h"

namespace GameCore::Data {

class QuestRelationshipsConfig : public Engine::Asset {
public:
    std::vector<QuestRelationshipGroup> relationshipGroups;

    void GetRelationshipByItem(Item::ItemType item, DifficultyType difType) const;
    void GetRelationshipByQuest(const std::string& quest, DifficultyType difType) const;
    // The same for the current difficulty.
    void GetRelationshipByItem(Item::ItemType item) const;
    void GetRelationshipByQuest(const std::string& quest) const;

    void Fields(Engine::FieldVisitor& f) override { f("relationshipGroups", relationshipGroups); }

private:
    const QuestRelationshipGroup& FindGroupByDiff(DifficultyType difType) const;
};

}  // namespace GameCore::Data
