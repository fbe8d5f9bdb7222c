#pragma once
#include <string_view>

namespace GameCore::Item {

// Item kinds; the names double as the names of spawned item copies and as analytics ids.
enum class ItemType {
    Key_Hall = 0,
    CodeHint = 1,
    Ball = 2,
    Board = 3,
    Scrap = 4,
    Flashlight = 5,
    Valve = 6,
    StuffedHead = 7,
    BoltCutter = 8,
    KeyBook = 9,
    ScrewDriver = 10,
    KeyBox = 11,
    KeyDeadbolt = 12,
    KeyCabinet = 13,
    RemoteController = 14,
    Coin = 15,
    Heart = 16,
    KeyTutorial = 17,
    KeyRuined = 18,
    HintEgg = 19,
};

// The kind's name as written above; empty for any other value.
constexpr std::string_view ItemTypeName(ItemType type) {
    constexpr std::string_view names[] = {"Key_Hall",    "CodeHint",    "Ball",      "Board",          "Scrap",
                                          "Flashlight",  "Valve",       "StuffedHead", "BoltCutter",   "KeyBook",
                                          "ScrewDriver", "KeyBox",      "KeyDeadbolt", "KeyCabinet",   "RemoteController",
                                          "Coin",        "Heart",       "KeyTutorial", "KeyRuined",    "HintEgg"};
    int i = static_cast<int>(type);
    return i >= 0 && i < 20 ? names[i] : std::string_view();
}

}  // namespace GameCore::Item
