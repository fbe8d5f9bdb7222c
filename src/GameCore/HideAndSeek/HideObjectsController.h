#pragma once
// The scene's hiding places by room, and the occasional lure of the bot into one of the places
// of the room the player is in. Must exist before any HideObject starts.
#include <map>
#include <vector>

#include "GameCore/Quests/LocationType.h"
#include "GameCore/Statics/GameStatics.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace FMS {
class IState;
}

namespace GameCore {

class HideObject;
class Location;

class HideObjectsController : public Engine::Behaviour {
    friend struct ::GameCore::GameStatics;

public:
    static HideObjectsController* Inst() { return _inst.get(); }

    LocationType playerLocation = LocationType::ChildsRoom;
    LocationType botLocation = LocationType::FloodedRoom;

    void AddHideObject(LocationType locationType, HideObject* hideObject);
    // None when no place was registered for the room.
    std::vector<Engine::Ref<HideObject>>* GetHideObjects(LocationType locationType);
    void SetPlayerLocation(Location* location);
    void SetBotLocation(Location* location);
    // A 15 % lure into a place of the player's room, when the bot's tuning allows searches.
    static void CheckHideObjects(Location* location);
    static void CheckHideObjects(LocationType room);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnBotState(FMS::IState* oldState, FMS::IState* newState);

    std::map<LocationType, std::vector<Engine::Ref<HideObject>>> hideObjects;
    bool subscribed_ = false;
    static inline Engine::Ref<HideObjectsController> _inst;
};

}  // namespace GameCore
