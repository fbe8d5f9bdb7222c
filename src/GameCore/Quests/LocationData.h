#pragma once
// The record of one room: its type and the diary's preposition term (set on registration).
// Shared by reference: the room volume, markers and the item-location table hold the same one.
#include <string>

#include "GameCore/Quests/LocationType.h"
#include "engine/formats/FieldVisitor.h"

namespace GameCore {

class LocationData {
public:
    LocationType type = LocationType::FloodedRoom;
    std::string Pretext;

    std::string NameKey() const;

    void Fields(Engine::FieldVisitor& f) { f("type", type); }
};

}  // namespace GameCore
