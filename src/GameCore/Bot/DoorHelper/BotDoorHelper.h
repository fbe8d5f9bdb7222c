#pragma once
// The bot's dealings with the doors on its path. What exists now: the doors ahead and behind
// and the distances; opening and closing them comes with the bot's doors.
#include "GameCore/Events/GameEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore {

class DoorContoller;

class BotDoorHelper : public Engine::Behaviour {
public:
    float DistanceOpen = 1.5f;    // metres from a door's centre at which the bot deals with it
    float DistanceClouse = 3.0f;  // horizontal metres beyond which it closes the door it passed
    int chance = 0;               // not read

    Engine::Ref<DoorContoller> nextDoor;
    DoorContoller* _oldDoor() const { return oldDoor_.get(); }

    // Taken as the next door unless it is the door handled last.
    void SetNextDoor(DoorContoller* door);

    // The bot reached a door it does not open.
    static inline GameEvent<> OnCloseDore;

    void Fields(Engine::FieldVisitor& f) override;

private:
    Engine::Ref<DoorContoller> oldDoor_;
};

}  // namespace GameCore
