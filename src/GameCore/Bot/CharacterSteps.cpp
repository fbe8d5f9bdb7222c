#include "GameCore/Bot/CharacterSteps.h"

#include "engine/core/TypeRegistry.h"
#include "engine/formats/FieldVisitor.h"

namespace GameCore {

ENGINE_REGISTER(CharacterSteps, "GameCore.CharacterSteps").Base("Engine.Behaviour");

void CharacterSteps::Fields(Engine::FieldVisitor& f) { f("stepsAudioTag", stepsAudioTag); }

}  // namespace GameCore
