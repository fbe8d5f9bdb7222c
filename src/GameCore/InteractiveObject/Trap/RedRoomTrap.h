#pragma once
// The red-room trap: sprung through its activator cell it shuts the room's door, sounds the
// alarm and switches the bot off for ten seconds, then opens the door and lets the bot loose at
// the teleport point with a quiet lure into the room. On the Ghost difficulty it lights its fire
// on the player instead. Each spawn of the player arms it again while its enabled cell holds.
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "Tidepool/Disposable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace GameCore::InteractiveObject {

class BonfireDeath;

class RedRoomTrap : public Engine::Behaviour {
public:
    static constexpr float kAlarmDelay = 2.0f;
    static constexpr float kLockedTime = 10.0f;
    static constexpr float kAlarmFade = 1.0f;
    static constexpr float kReleaseDelay = 0.1f;

    Engine::Ref<Engine::GameObject> activatorGO;
    Engine::Ref<BoolCellContainer> activatorCell;
    // The trap is in use; authored as "enabledCell": "enabled" is the component's own switch.
    Engine::Ref<BoolCellContainer> enabledCell;
    Engine::Ref<BoolCellContainer> isLock;
    Engine::Ref<BoolCellContainer> isOpen;
    Engine::Ref<Engine::Transform> teleportPoint;
    Engine::Ref<Engine::Transform> targetPosition;
    Engine::Ref<BonfireDeath> fireObject;
    bool isPlayed = false;

    void ActiveTrap(bool activatorState);
    // Every spawn of the player: armed again while the trap is in use.
    void ResetTrap();
    // The match's end: a running trap stops, leaves the bot off and the door open.
    void DisableTrap(bool value);
    // The trap switched off for good.
    void DisableTrap();
    void ClouseDoor();
    void OpenDoor();
    void PlaySound();
    void StopSound();

    // While the trap routine runs, its 0.1 s tail included.
    bool IsRunning() const { return routine_.IsRunning(); }

    void Fields(Engine::FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine TrapProcess();
    void OnEnabledChanged(bool value);
    void OnFinishGame(bool won) { DisableTrap(won); }

    Engine::RoutineHandle routine_;
    Tidepool::Disposable activatorListener_;
    Tidepool::Disposable enabledListener_;
    bool subscribed_ = false;
};

}  // namespace GameCore::InteractiveObject
