#include "GameCore/Bot/BotEyes.h"

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore {

ENGINE_REGISTER(BotEyes, "GameCore.BotEyes").Base("Engine.Behaviour");

void BotEyes::Fields(Engine::FieldVisitor& f) {
    f("ViewRadius", ViewRadius);
    f("viewAngle", viewAngle);
    f("viewAngleDirect", viewAngleDirect);
    f("detectRadius", detectRadius);
    f("RadiusHit", RadiusHit);
    f("directRaycastCount", directRaycastCount);
    f("sideRaycastCount", sideRaycastCount);
    f("viewPoint", viewPoint);
    f("headTransform", headTransform);
}

}  // namespace GameCore
