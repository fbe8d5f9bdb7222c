/*
 * Start hands AudioManager the whole authored request, while OnDisable builds a stop request from
 * the id alone, with no fade.
 */
#include "GameCore/Audio/LoopSound.h"

#include "GameCore/Audio/AudioManager.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore {

ENGINE_REGISTER(LoopSound, "GameCore.LoopSound").Base("Engine.Behaviour");

void LoopSound::Start() { AudioManager::Play(_sound); }

void LoopSound::OnDisable() { AudioManager::Stop(StopSettings(_sound.Id)); }

}  // namespace GameCore
