#pragma once
// A fire detector set off with the lighter buff: the alarm sends the bot out of the house for
// the lighter's time, unless the bot is chasing the player.
#include <string>

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/InteractiveObject/InteractiveBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace GameCore::InteractiveObject {

class FireDetector : public InteractiveBehaviour {
public:
    Engine::Ref<BoolCellContainer> canClickOnObj;
    float alarmTime = 10;  // seconds

    BoolCellContainer* CanClickOnObj() const override { return canClickOnObj.get(); }
    void set_CanClickOnObj(BoolCellContainer* cell) override { canClickOnObj.Reset(cell); }
    void Action(Engine::GameObject* initiator) override;

    void Fields(Engine::FieldVisitor& f) override;

    // Seconds the bot stays away: the lighter buff's minutes x 60 (10 minutes without tuning).
    static float RunAwaySeconds();

private:
    Engine::Routine AlarmProcess();
};

}  // namespace GameCore::InteractiveObject
