#include "GameCore/Bot/BotHeadRotator.h"

#include "engine/core/TypeRegistry.h"
#include "engine/formats/FieldVisitor.h"

namespace Character {

ENGINE_REGISTER(BotHeadRotator, "Character.BotHeadRotator").Base("Engine.Behaviour");

void BotHeadRotator::Fields(Engine::FieldVisitor& f) {
    f("speed", speed);
    f("deadAngle", deadAngle);
    f("maxWeight", maxWeight);
}

}  // namespace Character
