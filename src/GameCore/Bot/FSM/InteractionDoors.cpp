/*
 * Interrupts the bot's current state to open a door, then gives that state back. Enter saves the
 * destination and starts the Open routine, which walks to an approach point, faces the handle,
 * plays the animation and opens the door; Resume restores the destination and the state. The work
 * is all in the routine, which checks after each wait that its state still exists.
 */
#include "GameCore/Bot/FSM/InteractionDoors.h"

#include <algorithm>
#include <limits>

#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/BotAnimController.h"
#include "GameCore/Bot/DoorHelper/DoorContoller.h"
#include "GameCore/Bot/FSM/Patrol.h"
#include "GameCore/Bot/FSM/WanderOnRoom.h"
#include "GameCore/InteractiveObject/Door/InteractiveBaseDoor.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace FMS {

void InteractionDoors::Enter(Character::Bot* b) {
    bot = b;
    auto* agent = b->Agent();
    // Saved before the routine starts, because walking to the approach point replaces the agent's
    // destination.
    brokenDestination = agent ? agent->destination() : b->Position();
    b->StartRoutine(Open(alive_, this));
}

// Stops all of the bot's routines, not only Open, so any other routine running on the bot ends
// with this state.
void InteractionDoors::Exit(Character::Bot* b) { b->StopAllRoutines(); }

// The state pointer is valid only while the token is alive, so every wait must be followed by the
// expiry check before the state or bot is used.
Engine::Routine InteractionDoors::Open(std::weak_ptr<int> self, InteractionDoors* state) {
    Character::Bot* bot = state->bot;
    // Held as a reference because the door can disappear during the waits; it is looked up again
    // after the walk and again before opening.
    Engine::Ref<GameCore::DoorContoller> controller(state->door);
    auto* door = controller ? controller->InteractiveBaseDoor() : nullptr;
    if (door) {
        // The nearest approach point; ties keep the earlier one.
        Engine::Transform* best = nullptr;
        float bestDistance = std::numeric_limits<float>::infinity();
        for (auto& p : door->AnimStngs().EnterPointList) {
            if (!p) continue;
            float d = Engine::Vector3::Distance(bot->Position(), p->position());
            if (d < bestDistance) {
                bestDistance = d;
                best = p.get();
            }
        }
        if (best) bot->MoveToTarget(best->position());
        // Gives the agent a frame to take up the new path; without it CanMove could still be false
        // and the walk would be skipped.
        co_await Engine::WaitForNextFrame{};
        if (self.expired()) co_return;
        // The agent halts at its stopping distance; a bot held up for a second goes on from there.
        auto* agent = bot->Agent();
        float arrival = std::max(0.1f, agent ? agent->stoppingDistance() : 0.0f);
        float stuck = 0;
        while (bot->CanMove() && bot->RemainingDistance() > arrival && stuck < 1.0f) {
            co_await Engine::WaitForNextFrame{};
            if (self.expired()) co_return;
            // A squared speed under 0.0001 means slower than 0.01 metres a second. Standing time
            // adds up and any faster frame sets it back to zero, so only one unbroken second ends
            // the walk.
            stuck = bot->Velocity().sqrMagnitude() < 1e-4f ? stuck + Engine::Time::deltaTime() : 0;
        }
        bot->ResetPath();
        door = controller ? controller->InteractiveBaseDoor() : nullptr;
        if (!door) co_return Resume(bot, state);
        door->IsBotInteracted = true;
        if (Engine::Transform* handle = door->DoorHandle()) {
            Engine::Vector3 dir = handle->position() - bot->Position();
            // Dropping the height keeps the bot upright as it turns, and the length test below
            // avoids normalising a zero vector when it stands right under the handle.
            dir.y = 0;
            if (dir.sqrMagnitude() > 1e-8f)
                bot->transform()->set_rotation(Engine::Quaternion::LookRotation(dir.normalized()));
        }
        if (auto* anim = bot->AnimController()) anim->SetTrigger("OpenDoor");
        // The door moves only after the delay, so that it follows the hand in the animation.
        co_await Engine::WaitForSeconds(door->AnimStngs().ActionDelay);
        if (self.expired()) co_return;
        if (controller && controller->InteractiveBaseDoor()) controller->InteractiveBaseDoor()->BotAction(true);
        co_await Engine::WaitForSeconds(0.5f);
        if (self.expired()) co_return;
    }
    Resume(bot, state);
}

void InteractionDoors::Resume(Character::Bot* bot, InteractionDoors* state) {
    if (auto* anim = bot->AnimController()) anim->SetTrigger("Move");
    bot->MoveToTarget(state->brokenDestination);
    // A copy of the pointer keeps the interrupted state alive even if ChangeState releases this
    // one.
    StatePtr broken = state->brokenState;
    // Only WanderOnRoom is resumed with the second argument true; with nothing interrupted the bot
    // falls back to a new Patrol.
    bool reset = broken && dynamic_cast<WanderOnRoom*>(broken.get()) != nullptr;
    if (broken)
        bot->ChangeState(broken, reset);
    else
        bot->ChangeState(std::make_shared<Patrol>(), false);
}

}  // namespace FMS
