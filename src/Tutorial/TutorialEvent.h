#pragma once
// The tutorial's static event registry: scenarios, the overlay, the dialog controller and a few
// scene components talk through it. Created once and kept for the whole run, subscriptions too.
#include <string>

#include "GameCore/Events/GameEvent.h"

namespace Engine {
class Transform;
}

namespace Tutorial {

class TutorialEvent {
public:
    TutorialEvent() = delete;

    template <class... Args>
    using Event = GameCore::GameEvent<Args...>;

    static inline Event<> StartScenario;
    static inline Event<> OnFinishAllScenario;
    static inline Event<std::string> OnPlayerStartDialog;  // dialog id
    static inline Event<> OnEndDialog;
    static inline Event<std::string> OnShowHint;                // text
    static inline Event<std::string, std::string> OnShowHints;  // (text, header)
    static inline Event<> CloseHint;
    static inline Event<> CloseHintAndDialog;
    static inline Event<Engine::Transform*, float> OnPlayerSetTargetPointRotation;  // (target, seconds)
    static inline Event<> OnPlayerComeToPointRotation;
    static inline Event<> ForcePlayerFinishRotationToPoint;
    static inline Event<std::string> EnableVisualIneraction;  // message
    static inline Event<std::string> OnOpenWardrobe;
    static inline Event<> PlayerHide;
    static inline Event<> PlayerUnHide;
    static inline Event<> BotLeftRoom;
    static inline Event<> PlayerOpenDoor;
    static inline Event<> PlayerOpenTable;
    static inline Event<> PlayerPickUpKey;
    static inline Event<> PlayerGetHint;
    static inline Event<> OnOpenDiary;
    static inline Event<> PlayerFinishTurningCamera;
    static inline Event<> BotKillPlayer;
    static inline Event<> OnFinishPlayAudio;
};

}  // namespace Tutorial
