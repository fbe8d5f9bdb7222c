#pragma once
// The bot's dealings with the doors on its path: on each physics step it opens the closed door
// ahead once near it (through the door state) and closes the door behind once far enough.
#include "GameCore/Events/GameEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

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

    // Horizontal distance.
    static float Distance(const Engine::Vector3& a, const Engine::Vector3& b);

    // The bot reached a door it does not open.
    static inline GameEvent<> OnCloseDore;

    void Fields(Engine::FieldVisitor& f) override;
    void FixedUpdate() override;

private:
    Engine::Ref<DoorContoller> oldDoor_;
};

}  // namespace GameCore
