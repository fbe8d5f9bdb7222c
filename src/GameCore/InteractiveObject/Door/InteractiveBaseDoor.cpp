#include "GameCore/InteractiveObject/Door/InteractiveBaseDoor.h"

#include "engine/core/TypeRegistry.h"

namespace GameCore::InteractiveObject::Door {

ENGINE_REGISTER(InteractiveBaseDoor, "GameCore.InteractiveObject.Door.InteractiveBaseDoor").Base("Engine.Behaviour");

void InteractiveBaseDoor::Action(Engine::GameObject*) {}

}  // namespace GameCore::InteractiveObject::Door
