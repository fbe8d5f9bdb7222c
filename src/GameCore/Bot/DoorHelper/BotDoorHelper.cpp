/*
 * Handles one door ahead and one door behind on each physics step. SetNextDoor supplies the door
 * ahead; once the bot is near, it either gets an InteractionDoors state or, if it is not to be
 * opened, raises OnCloseDore. Either way it becomes the old door, which is told to close when the
 * bot has moved away.
 */
#include "GameCore/Bot/DoorHelper/BotDoorHelper.h"

#include <cmath>
#include <memory>

#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/DoorHelper/DoorContoller.h"
#include "GameCore/Bot/FSM/InteractionDoors.h"
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/InteractiveObject/Door/InteractiveBaseDoor.h"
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
    // Refusing the old door stops the bot from handling it again while still beside it; once that
    // door is closed and forgotten it can be taken again.
    if (door && door != oldDoor_.get()) nextDoor.Reset(door);
}

float BotDoorHelper::Distance(const Engine::Vector3& a, const Engine::Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

void BotDoorHelper::FixedUpdate() {
    auto* bot = GetComponent<Character::Bot>();
    // A frozen bot, or one crossing a link, deals with no door.
    if (!bot || !bot->enabled()) return;
    Engine::Vector3 at = bot->Position();
    if (DoorContoller* door = nextDoor.get();
        door && Engine::Vector3::Distance(at, door->CenterPoint()) < DistanceOpen) {
        auto* base = door->InteractiveBaseDoor();
        BoolCellContainer* open = base ? base->DoorIsOpen() : nullptr;
        FMS::IState* current = bot->CurrentState();
        bool catching = current && current->State() == FMS::StateEnum::Killing;
        // A door without its interactive part, one already open, or a bot in the Killing state
        // needs no opening.
        if (!base || (open && open->Cell.value()) || catching) {
            OnCloseDore.Invoke();
        } else {
            // The state on top of the stack is handed over so that the door state can return to it
            // afterwards.
            FMS::StatePtr broken = bot->StatesStack.empty() ? nullptr : bot->StatesStack.back();
            bot->AddState(std::make_shared<FMS::InteractionDoors>(door, broken));
        }
        oldDoor_.Reset(door);
        nextDoor.Reset(nullptr);
    }
    // With the default distances a door is handled at 1.4 metres, left alone at 2.5 and closed at
    // 3.1. The gap between the limits keeps it open while the bot passes through.
    if (DoorContoller* old = oldDoor_.get(); old && Distance(at, old->CenterPoint()) > DistanceClouse) {
        if (auto* base = old->InteractiveBaseDoor()) base->BotAction(false);
        oldDoor_.Reset(nullptr);
    }
}

}  // namespace GameCore
