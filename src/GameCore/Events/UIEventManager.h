/*
 * Lets world code and screens talk without holding references to each other: one side invokes an
 * event, the other subscribes. Several events carry an Action, so a screen can run the offered
 * interaction without knowing the object behind it.
 */
#pragma once
// Static registry of the events between the world and the screens.
#include <memory>
#include <string>

#include "GameCore/Difficulty/DifficultyType.h"
#include "GameCore/Events/GameEvent.h"
#include "GameCore/InteractiveObject/ActionIconType.h"
#include "GameCore/Item/ItemType.h"

namespace UI::Widgets {
class JoystickWidget;
}

namespace GameCore {

// Declared only, since the events carry it by shared_ptr; code that reads a reward must include
// the full type.
class RewardData;
namespace UI {
class TouchPad;
}

class UIEventManager {
public:
    UIEventManager() = delete;

    using ActionIconType = InteractiveObject::ActionIconType;

    static inline GameEvent<bool, std::string> ObjectOnTargetChanged;  // (has target, localised name)
    static inline GameEvent<Action<>, ActionIconType, bool> OnInteractionActionChanged;  // (perform, icon, available)
    static inline GameEvent<Action<>, ActionIconType> OnIneractionItem;                // (perform, icon)
    static inline GameEvent<Action<>, ActionIconType, bool> OnCandDropItem;            // (drop, icon, item held)
    static inline GameEvent<bool> OnPlayerPoseChanged;                                 // crouching
    static inline GameEvent<std::string> OnIngameMessage;                              // already localised
    static inline GameEvent<std::string, Item::ItemType> OnInGameItemMessage;          // (term, item)
    static inline GameEvent<std::string> OnInGamePickUp;
    // The leading :: is needed because inside GameCore a plain UI means GameCore::UI, where
    // TouchPad lives, while JoystickWidget belongs to the global UI namespace.
    static inline GameEvent<::UI::Widgets::JoystickWidget*, UI::TouchPad*> OnJoysticksInited;
    static inline GameEvent<> OnClickStartButton;
    static inline GameEvent<> OnShopUpdated;
    static inline GameEvent<std::shared_ptr<RewardData>> OnRewardReady;
    static inline GameEvent<DifficultyType> OnChangeDifficulty;
    static inline GameEvent<> OnExitToMenu;
    static inline GameEvent<std::shared_ptr<RewardData>> OnUpgradeSkill;
};

}  // namespace GameCore
