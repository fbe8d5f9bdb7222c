#pragma once
// Creaks of the match: floors creak under a moving player inside creaky areas, doors creak when
// the player moves them; a critical creak lures the bot (GameEventManager::OnAttention). The
// chances come from the current difficulty.
#include "engine/core/Component.h"

namespace Amble {
class Player;
}
namespace GameCore::InteractiveObject::Door {
class InteractiveBaseDoor;
}

namespace GameCore {

class CrunchTriggerArea;

class CrunchController : public Engine::Behaviour {
public:
    int _chanceStand = 0;
    int _chanceCroach = 0;
    int _chanceDoor = 0;
    int _chanceAttention = 80;

    // The chances of the current difficulty.
    void Init();
    // Floor creaks end; door creaks go on.
    void TurnOff();

    void SomeoneInCrunchArea(Amble::Player* player, CrunchTriggerArea* area);
    void OnDoorStateChanged(InteractiveObject::Door::InteractiveBaseDoor* door, bool open);
    void MakeCrunchSteps(Amble::Player* player, CrunchTriggerArea* area);
    bool IsDistanceToCheck(Amble::Player* player);
    bool IsTimeToCheck();

    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;
    void OnDestroy() override;

private:
    float StepTime() const;

    float _checkFrequency = 10;
    float _checkTimer = 0;
    bool _isDistanceChecking = false;
    float _crunchDistane = 0;
    float _checkDistanceInterval = 0.1f;
    float _soundPlayInterval = 0;
    float _crunchStepsDistane = 0;
    float _crunchStepsInterval = 1;
    bool areasSubscribed_ = false;
    bool doorsSubscribed_ = false;
};

}  // namespace GameCore
