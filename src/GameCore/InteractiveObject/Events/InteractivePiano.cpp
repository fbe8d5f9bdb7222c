/*
 * Plays the piano sound on each tap, then raises an attention event that names this object as its
 * source.
 */
#include "GameCore/InteractiveObject/Events/InteractivePiano.h"

#include "GameCore/Bot/Attention.h"
#include "GameCore/Difficulty/DifficultyController.h"
#include "GameCore/Events/GameEventManager.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(InteractivePiano, "GameCore.InteractiveObject.InteractivePiano").Base("Engine.Behaviour");

void InteractivePiano::Action(Engine::GameObject*) {
    PlayOnObject("Piano", 1.5f);
    // Checked after the sound has started, so Easy drops only the attention event.
    if (DifficultyController::CurrentType() == DifficultyType::Easy) return;
    GameEventManager::OnAttention.Invoke(Attention(static_cast<IInteractiveObject*>(this)));
}

}  // namespace GameCore::InteractiveObject
