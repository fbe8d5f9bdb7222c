#include "GameCore/Bot/BotSoundManager.h"

#include "engine/core/TypeRegistry.h"
#include "engine/formats/FieldVisitor.h"

namespace Character {

ENGINE_REGISTER(BotSoundManager, "Character.BotSoundManager").Base("Engine.Behaviour");

void BotSoundManager::Fields(Engine::FieldVisitor& f) {
    f("minSoundDistance", minSoundDistance);
    f("maxSoundDistance", maxSoundDistance);
}

void BotSoundManager::DisableLastSound() { lastSoundId.clear(); }

}  // namespace Character
