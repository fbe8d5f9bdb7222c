#pragma once
#include <string>
#include <vector>

#include "Data/HintConfig.h"
#include "Data/QuestIcon.h"
#include "GameCore/Quests/EventRequirementData.h"

namespace GameCore::Data {

// One configured quest; the quest tracker copies it into its quest records.
class QuestConfig {
public:
    std::string gd;  // a designer's label
    QuestIcon questIcon = QuestIcon::boltcutter;
    std::string questId;
    std::vector<EventRequirementData> requiredEvents;
    std::vector<EventRequirementData> completeEvents;
    std::vector<HintConfig> hints;
    bool isChild = false;  // not read
    bool isIgnoreGhost = false;

    void Fields(Engine::FieldVisitor& f) {
        f("gd", gd);
        f("questIcon", questIcon);
        f("questId", questId);
        f("requiredEvents", requiredEvents);
        f("completeEvents", completeEvents);
        f("hints", hints);
        f("isChild", isChild);
        f("isIgnoreGhost", isIgnoreGhost);
    }
};

}  // namespace GameCore::Data
