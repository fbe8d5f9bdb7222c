#include "GameCore/InteractiveObject/Events/InteractivePiano.h"

#include "GameCore/Audio/AudioManager.h"
#include "GameCore/Audio/PlaySettings.h"
#include "GameCore/Bot/Attention.h"
#include "GameCore/Difficulty/DifficultyController.h"
#include "GameCore/Events/GameEventManager.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(InteractivePiano, "GameCore.InteractiveObject.InteractivePiano").Base("Engine.Behaviour");

void InteractivePiano::Fields(Engine::FieldVisitor& f) { f("_canClickOnObj", _canClickOnObj); }

void InteractivePiano::Action(Engine::GameObject*) {
    PlaySettings settings("Piano", SoundCategory::Interactive);
    settings.DDDLevel = 1;
    settings.initiator.Reset(transform());
    settings.intervalSame = 1.5f;
    AudioManager::Play(settings);
    if (DifficultyController::CurrentType() == DifficultyType::Easy) return;
    GameEventManager::OnAttention.Invoke(Attention(static_cast<IInteractiveObject*>(this)));
}

}  // namespace GameCore::InteractiveObject
