/*
 * Builds the text key of a room by using its type as an index into a name table.
 */
#include "GameCore/Quests/LocationData.h"
#include <iterator>
#include <string>

namespace GameCore {

namespace {
// The order must match the values of LocationType: Kitchen is 5 and kNames[5] gives
// "Locations/Kitchen".
const char* const kNames[] = {"FloodedRoom", "BasementHall", "ChildsRoom", "Bathroom1floor", "LivingRoom",
                              "Kitchen", "Pantry", "BackLobby", "Ventilation", "Hall1floor",
                              "MainLobby", "Library", "Garage", "Laundry", "Hall2floor",
                              "Cabinet", "RedRoom", "Bathroom2floor", "Bedroom", "BilliardRoom",
                              "BedroomRuined", "Balcony", "Hall3floor", "HiddenPicture", "HiddenRoom"};
}

std::string LocationData::NameKey() const {
    int i = static_cast<int>(type);
    // A value outside the table yields its number instead, so 25 becomes "Locations/25" rather
    // than reading past the end.
    if (i < 0 || i >= static_cast<int>(std::size(kNames))) return "Locations/" + std::to_string(i);
    return std::string("Locations/") + kNames[i];
}

}  // namespace GameCore
