#pragma once
// Static registry of the match and world events. The events exist for the whole run and keep
// their subscribers across scene changes.
#include <string>

#include "GameCore/Bot/Attention.h"
#include "GameCore/Events/GameEvent.h"
#include "GameCore/Item/ItemType.h"
#include "GameCore/User/Res.h"
#include "Tidepool/Delegate.h"

namespace GameCore {

class Location;
class HintData;
namespace InteractiveObject::Door {
class InteractiveBaseDoor;
}

class GameEventManager {
public:
    GameEventManager() = delete;

    // How a match ending is announced by type (not the experience event type of the records).
    enum class GameEventType { None = 0, onPlayerWin = 1, onPlayerCaught = 2, onPlayerBurned = 3, onPlayerExit = 4 };

    static inline GameEvent<Res::TypeEnum, double> onCollectResource;  // (type, amount)
    static inline GameEvent<bool> onFinishGame;                        // won
    static inline GameEvent<> onGameTutorialFinished;
    static inline GameEvent<Attention> OnAttention;
    static inline GameEvent<std::string> OnInteraction;  // key
    static inline GameEvent<std::string> OnCellChanged;  // key
    static inline GameEvent<Location*> OnEnterLocation;
    static inline GameEvent<Location*> OnBotEnterLocation;
    static inline GameEvent<HintData*> OnQuestHintUse;
    static inline GameEvent<Item::ItemType, int> OnItemHintUse;  // (item, hint index)
    static inline GameEvent<bool> OnPlayerSeenByBot;
    static inline GameEvent<> OnPlayerSpawn;
    static inline GameEvent<> OnPlayerExitStartRoom;
    static inline GameEvent<Tidepool::Func<bool>, bool> OnInteractionCatchSet;  // (check, set)
    static inline GameEvent<InteractiveObject::Door::InteractiveBaseDoor*, bool> OnDoorStateChanged;  // (door, open)
    static inline GameEvent<int> OnLevelUp;
    static inline GameEvent<> OnStartMatch;
    static inline GameEvent<> TryApplyActionCamera;
    static inline GameEvent<> OnActionCamera;
    static inline GameEvent<> OnPlayerUpgradeSkill;
    static inline GameEvent<> OnPlayerMoveCamera;
    static inline GameEvent<> OnPlayerMove;
    static inline GameEvent<> DestroyGhostAds;

    // onPlayerWin raises onFinishGame(true); onPlayerCaught, onPlayerBurned and onPlayerExit
    // raise onFinishGame(false), the last after handing "af_leave_game" to the analytics.
    // Any other value is std::invalid_argument and raises nothing.
    static void InvokeEvent(GameEventType type);
};

}  // namespace GameCore
