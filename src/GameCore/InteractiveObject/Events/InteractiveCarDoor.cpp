/*
 * Answers every tap through the inherited PlayOnObject, sending no event and changing no state of
 * its own.
 */
#include "GameCore/InteractiveObject/Events/InteractiveCarDoor.h"

#include "engine/core/TypeRegistry.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(InteractiveCarDoor, "GameCore.InteractiveObject.InteractiveCarDoor").Base("Engine.Behaviour");

void InteractiveCarDoor::Action(Engine::GameObject*) { PlayOnObject("CarLocked", 0.8f); }

}  // namespace GameCore::InteractiveObject
