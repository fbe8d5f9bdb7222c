/*
 * Numbers the rooms without gaps from 0, because LocationData::NameKey uses the value as an index
 * into its name table; adding or reordering rooms means changing that table to match.
 */
#pragma once

namespace GameCore {

// The rooms of the house.
enum class LocationType {
    FloodedRoom = 0,
    BasementHall = 1,
    ChildsRoom = 2,
    Bathroom1floor = 3,
    LivingRoom = 4,
    Kitchen = 5,
    Pantry = 6,
    BackLobby = 7,
    Ventilation = 8,
    Hall1floor = 9,
    MainLobby = 10,
    Library = 11,
    Garage = 12,
    Laundry = 13,
    Hall2floor = 14,
    Cabinet = 15,
    RedRoom = 16,
    Bathroom2floor = 17,
    Bedroom = 18,
    BilliardRoom = 19,
    BedroomRuined = 20,
    Balcony = 21,
    Hall3floor = 22,
    HiddenPicture = 23,
    HiddenRoom = 24,
};

}  // namespace GameCore
