/*
 * Finds the shaken transform by scene tag and caches it in doorTransform, which Awake and
 * GetDoorTransform share. The search comes before the base Awake, so a door transform requested
 * during that call is already cached.
 */
#include "GameCore/InteractiveObject/Door/InteractiveFinalDoor.h"

#include "engine/core/TypeRegistry.h"

namespace GameCore::InteractiveObject::Door {

ENGINE_REGISTER(InteractiveFinalDoor, "GameCore.InteractiveObject.Door.InteractiveFinalDoor")
    .Base("GameCore.InteractiveObject.Door.InteractiveBaseDoor");

void InteractiveFinalDoor::Awake() {
    if (Engine::GameObject* go = Engine::GameObject::FindWithTag("FinalDoor")) doorTransform.Reset(go->transform());
    InteractiveBaseDoor::Awake();
}

// While the cache is empty, the tag search repeats on each call.
Engine::Transform* InteractiveFinalDoor::GetDoorTransform() {
    // Objects activated after this one are found on first use.
    if (!doorTransform)
        if (Engine::GameObject* go = Engine::GameObject::FindWithTag("FinalDoor")) doorTransform.Reset(go->transform());
    if (Engine::Transform* t = doorTransform.get()) return t;
    return InteractiveBaseDoor::GetDoorTransform();
}

}  // namespace GameCore::InteractiveObject::Door
