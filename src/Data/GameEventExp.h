#pragma once
#include <string>

#include "Data/GameEventType.h"
#include "engine/formats/FieldVisitor.h"

namespace GameCore::Data {

// The share of a match's experience that one house event gives.
class GameEventExp {
public:
    std::string _name;  // a designer's label
    GameEventType EventType = GameEventType::OpenedKitchen;
    int Percent = 0;  // of the table's CumulativeExp

    void Fields(Engine::FieldVisitor& f) {
        f("_name", _name);
        f("EventType", EventType);
        f("Percent", Percent);
    }
};

}  // namespace GameCore::Data
