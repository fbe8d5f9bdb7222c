#include "GameCore/InteractiveObject/Events/InteractiveCarDoor.h"

#include "GameCore/Audio/AudioManager.h"
#include "GameCore/Audio/PlaySettings.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(InteractiveCarDoor, "GameCore.InteractiveObject.InteractiveCarDoor").Base("Engine.Behaviour");

void InteractiveCarDoor::Fields(Engine::FieldVisitor& f) { f("_canClickOnObj", _canClickOnObj); }

void InteractiveCarDoor::Action(Engine::GameObject*) {
    PlaySettings settings("CarLocked", SoundCategory::Interactive);
    settings.DDDLevel = 1;
    settings.initiator.Reset(transform());
    settings.intervalSame = 0.8f;
    AudioManager::Play(settings);
}

}  // namespace GameCore::InteractiveObject
