#include "GameCore/Bot/DoorHelper/DoorBotCollector.h"

#include <algorithm>

#include "GameCore/Bot/DoorHelper/DoorContoller.h"

namespace GameCore {

void DoorBotCollector::AddDoor(DoorContoller* door) {
    if (!door) return;
    for (auto& d : doorContollers)
        if (d.get() == door) return;
    doorContollers.emplace_back(door);
}

void DoorBotCollector::RemoveDoor(DoorContoller* door) {
    doorContollers.erase(std::remove_if(doorContollers.begin(), doorContollers.end(),
                                        [door](const Engine::Ref<DoorContoller>& d) { return !d || d.get() == door; }),
                         doorContollers.end());
}

}  // namespace GameCore
