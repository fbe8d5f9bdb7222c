#pragma once
// The front door: its shake moves the scene object tagged "FinalDoor", and it does not drive its
// bot barrier. Without such an object it shakes its own leaf.
#include "GameCore/InteractiveObject/Door/InteractiveBaseDoor.h"

namespace GameCore::InteractiveObject::Door {

class InteractiveFinalDoor : public InteractiveBaseDoor {
public:
    void Awake() override;

protected:
    void DoorStep() override {}
    Engine::Transform* GetDoorTransform() override;

private:
    Engine::Ref<Engine::Transform> doorTransform;
};

}  // namespace GameCore::InteractiveObject::Door
