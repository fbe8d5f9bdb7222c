#include "GameCore/Bot/DoorHelper/BotDoorHelper.h"

#include "GameCore/Bot/DoorHelper/DoorContoller.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/FieldVisitor.h"

namespace GameCore {

ENGINE_REGISTER(BotDoorHelper, "GameCore.BotDoorHelper").Base("Engine.Behaviour");

void BotDoorHelper::Fields(Engine::FieldVisitor& f) {
    f("DistanceOpen", DistanceOpen);
    f("DistanceClouse", DistanceClouse);
    f("chance", chance);
}

void BotDoorHelper::SetNextDoor(DoorContoller* door) {
    if (door && door != oldDoor_.get()) nextDoor.Reset(door);
}

}  // namespace GameCore
