#pragma once
// The authored settings of a door.
#include <string>

#include "GameCore/InteractiveObject/Door/KeySettings.h"
#include "GameCore/InteractiveObject/Door/OpeningDirection.h"
#include "GameCore/InteractiveObject/Door/ShakingSettings.h"

namespace GameCore::InteractiveObject::Door {

struct InteractiveBaseDoorEditor {
    float MaxOpenAngle = 90;
    std::string LockMessage = "Двери что-то мешает открыться";
    std::string UnlockMessage;
    Door::OpeningDirection OpeningDirection = Door::OpeningDirection::All;
    // false: neither a tap nor the bot ever opens the door; a tap only shakes it.
    bool IsDoorOpenWithPlayer = false;
    // true: after its first change following start-up the door can no longer be selected.
    bool IsDisactiveDoorOnActive = false;
    Door::ShakingSettings ShakingSettings;
    Door::KeySettings KeySettings;
    // false: the bot barrier stays on while the door is locked.
    bool BotCanOpen = false;

    void Fields(Engine::FieldVisitor& f) {
        f("MaxOpenAngle", MaxOpenAngle);
        f("LockMessage", LockMessage);
        f("UnlockMessage", UnlockMessage);
        f("OpeningDirection", OpeningDirection);
        f("IsDoorOpenWithPlayer", IsDoorOpenWithPlayer);
        f("IsDisactiveDoorOnActive", IsDisactiveDoorOnActive);
        f("ShakingSettings", ShakingSettings);
        f("KeySettings", KeySettings);
        f("BotCanOpen", BotCanOpen);
    }
};

}  // namespace GameCore::InteractiveObject::Door
