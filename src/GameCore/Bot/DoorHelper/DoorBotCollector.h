#pragma once
// The doors the bot may open, for the whole run; the bot empties it when it is destroyed.
#include <vector>

#include "engine/core/Ref.h"
#include "GameCore/Statics/GameStatics.h"

namespace GameCore {

class DoorContoller;

class DoorBotCollector {
    friend struct ::GameCore::GameStatics;
public:
    DoorBotCollector() = delete;

    static inline float permissibleHeightDifference = 1;

    // Ignores a door already registered.
    static void AddDoor(DoorContoller* door);
    static void RemoveDoor(DoorContoller* door);
    static void Dispose() { doorContollers.clear(); }
    static const std::vector<Engine::Ref<DoorContoller>>& DoorContollers() { return doorContollers; }

private:
    static inline std::vector<Engine::Ref<DoorContoller>> doorContollers;
};

}  // namespace GameCore
