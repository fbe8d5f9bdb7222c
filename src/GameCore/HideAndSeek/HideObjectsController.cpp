/*
 * Keeps the hiding places grouped by room and remembers the rooms the player and the bot last
 * entered. Two things can lead to a lure: the bot entering a room, and the bot changing to Patrol
 * or Sneak. Both end in the same check, which passes a row of conditions and a dice roll and then
 * raises OnAttention for one random place.
 */
#include "GameCore/HideAndSeek/HideObjectsController.h"

#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/FSM/IState.h"
#include "GameCore/Difficulty/DifficultyController.h"
#include "GameCore/Events/GameEventManager.h"
#include "GameCore/HideAndSeek/HideObject.h"
#include "GameCore/Quests/Location.h"
#include "GameCore/Quests/LocationData.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore {

ENGINE_REGISTER(HideObjectsController, "GameCore.HideObjectsController").Base("Engine.Behaviour");

void HideObjectsController::Awake() {
    // Published in Awake because HideObject::Start looks the controller up and throws without it.
    _inst.Reset(this);
    GameEventManager::OnEnterLocation.Subscribe(Action<Location*>(this, &HideObjectsController::SetPlayerLocation));
    GameEventManager::OnBotEnterLocation.Subscribe(Action<Location*>(this, &HideObjectsController::SetBotLocation));
    // The cast picks the Location overload of a static method, so this subscription has no object.
    // It tests the room it is handed, not botLocation, and so doesn't depend on SetBotLocation
    // having run first.
    GameEventManager::OnBotEnterLocation.Subscribe(
        Action<Location*>(static_cast<void (*)(Location*)>(&HideObjectsController::CheckHideObjects)));
    ::Character::Bot::OnState.Subscribe(Action<FMS::IState*, FMS::IState*>(this, &HideObjectsController::OnBotState));
    subscribed_ = true;
}

void HideObjectsController::OnDestroy() {
    if (!subscribed_) return;
    GameEventManager::OnEnterLocation.UnSubscribe(Action<Location*>(this, &HideObjectsController::SetPlayerLocation));
    GameEventManager::OnBotEnterLocation.UnSubscribe(Action<Location*>(this, &HideObjectsController::SetBotLocation));
    GameEventManager::OnBotEnterLocation.UnSubscribe(
        Action<Location*>(static_cast<void (*)(Location*)>(&HideObjectsController::CheckHideObjects)));
    ::Character::Bot::OnState.UnSubscribe(Action<FMS::IState*, FMS::IState*>(this, &HideObjectsController::OnBotState));
    subscribed_ = false;
}

void HideObjectsController::AddHideObject(LocationType locationType, HideObject* hideObject) {
    hideObjects[locationType].emplace_back(hideObject);
}

std::vector<Engine::Ref<HideObject>>* HideObjectsController::GetHideObjects(LocationType locationType) {
    auto it = hideObjects.find(locationType);
    // A lookup with find leaves the map unchanged, where operator[] would add an empty list for a
    // room without places.
    return it == hideObjects.end() ? nullptr : &it->second;
}

void HideObjectsController::SetPlayerLocation(Location* location) {
    // A location without data keeps the last known room.
    if (location && location->locationData) playerLocation = location->locationData->type;
}

void HideObjectsController::SetBotLocation(Location* location) {
    if (location && location->locationData) botLocation = location->locationData->type;
}

void HideObjectsController::CheckHideObjects(Location* location) {
    if (location && location->locationData) CheckHideObjects(location->locationData->type);
}

void HideObjectsController::CheckHideObjects(LocationType room) {
    HideObjectsController* inst = Inst();
    // A lure is only tried in the room where the player was last reported.
    if (!inst || room != inst->playerLocation) return;
    DifficultyController* difficulty = DifficultyController::Instance();
    DifficultyData* data = difficulty ? difficulty->GetCurrentDifficultyData() : nullptr;
    if (!data || !data->difficulty.botConfig.CanCheckHideObject) return;
    auto* list = inst->GetHideObjects(room);
    if (!list || list->empty()) return;
    // The upper bound is exclusive, as the index draw below also needs: of the 100 values 0 to 99,
    // the 15 from 0 to 14 go on.
    if (Engine::Random::Range(0, 100) > 14) return;
    HideObject* place = (*list)[Engine::Random::Range(0, static_cast<int>(list->size()))].get();
    // A place destroyed since it registered leaves an empty reference in the list; drawing it ends
    // the attempt without a second draw.
    if (!place) return;
    GameEventManager::OnAttention.Invoke(Attention(static_cast<InteractiveObject::IInteractiveObject*>(place)));
}

void HideObjectsController::OnBotState(FMS::IState* oldState, FMS::IState* newState) {
    if (!oldState || !newState) return;
    auto next = newState->State();
    if (next != FMS::StateEnum::Patrol && next != FMS::StateEnum::Sneak) return;
    auto old = oldState->State();
    // A bot that has just dealt with a hiding place or wandered the room is not sent to one again
    // at once: Pursuit to Patrol rolls the dice, InteractionHideObjects to Patrol does not.
    if (old == FMS::StateEnum::InteractionHideObjects || old == FMS::StateEnum::WanderOnRoom) return;
    // State events carry no room, so the one remembered from the bot's last entry is used.
    CheckHideObjects(botLocation);
}

}  // namespace GameCore
