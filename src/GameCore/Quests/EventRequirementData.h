/*
 * Plain value pairing an event key with an event type and a quest stage; Fields passes all three
 * to the visitor, and a new object has an empty key, type None and stage START.
 */
#pragma once
// One configured requirement of a quest.
#include <string>

#include "GameCore/Quests/QuestStage.h"
#include "engine/formats/FieldVisitor.h"

namespace GameCore {

class EventRequirementData {
public:
    enum class EventType { None = 0, Interaction = 1, LocationEnter = 2, QuestHint = 3, CellChanged = 4, ItemTaken = 5 };

    std::string eventKey;
    EventType eventType = EventType::None;
    QuestStage questStage = QuestStage::START;

    void Fields(Engine::FieldVisitor& f) {
        f("eventKey", eventKey);
        f("eventType", eventType);
        f("questStage", questStage);
    }
};

}  // namespace GameCore
